#pragma once

#include "core/game_data.h"
#include "core/scene_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "tests/screens/home_screens_fixture.h"

#include <string>

// The home screens' fixture with helpers to reach the shops' objects by path and press their buttons as
// the scene wires them.
class ShopTest : public HomeScreensTest {
 protected:
  static GameObject* Obj(const std::string& path) { return GameObject::Find(path); }
  static bool Shown(const std::string& path) {
    const GameObject* go = Obj(path);
    return go && go->activeInHierarchy();
  }
  static std::string Text(const std::string& path) {
    const GameObject* go = Obj(path);
    const UILabel* label = go ? go->GetComponent<UILabel>() : nullptr;
    return label ? label->text() : "<no label " + path + ">";
  }
  // Runs the bindings of the button at `path`, which must be shown.
  static void Click(const std::string& path) {
    GameObject* go = Obj(path);
    ASSERT_NE(go, nullptr) << path;
    ASSERT_TRUE(go->activeInHierarchy()) << path << " is hidden";
    go->GetComponent<UIButton>()->Click();
  }

  // Through the one way the game changes coins, so every coin label follows.
  static void SetCoins(int coins) {
    SceneStatusController* progress = SceneStatusController::GetSingleton();
    progress->ChangeCurrentCoin(coins - progress->GetCurrentCoin());
  }
  static void SetLevel(int level) { GameDataSpace::GameData::GetSingleton()->SetCurrentLevel(level); }
  static int Coins() { return GameDataSpace::GameData::GetSingleton()->GetCurrentCoin(); }
};
