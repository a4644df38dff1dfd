#include "content/prefabs/prefabs.h"
#include "content/prefabs/screen_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_sprite.h"
#include "screens/ui_panel_earn_money.h"

namespace {

// The earn-money panel: "UIPanelEarnMoney" with its root "_game_obj" (closed): a line on where coins come from,
// the way to the mini-games "OpenPlayGamePanel" and the close button "ClosePanel".
GameObject* BuildUIPanelEarnMoney() {
  GameObject* go = MakeScreenRoot("UIPanelEarnMoney");
  auto* panel = go->AddComponent<UIPanelEarnMoney>();
  Transform* root = MakeWidgetNode("_game_obj", go->transform())->transform();
  panel->_game_obj = root->gameObject();

  MakeWidgetSprite("panel_bg", root, 0.0f, 0.0f, 480, 800, "panel_dim", 0)->SetAlpha(0.7f);
  MakeWidgetSprite("frame", root, 0.0f, 40.0f, 400, 320, "panel_frame", 1);
  MakeWidgetLabel("text", root, 0.0f, 120.0f, 340, 80, "Play the mini-games to earn coins");
  MakeWidgetButton("OpenPlayGamePanel", root, 0.0f, 10.0f, 220, 60, "button_game")
      ->AddOnClick(panel, &UIPanelEarnMoney::OpenPlayGamePanel);
  MakeWidgetButton("ClosePanel", root, 0.0f, -80.0f, 200, 60, "button_close")
      ->AddOnClick(panel, &UIPanelEarnMoney::ClosePanel);

  root->gameObject()->SetActive(false);
  return go;
}

}  // namespace

void RegisterUIPanelEarnMoneyPrefab() { Prefab::Register("UIPanelEarnMoney", BuildUIPanelEarnMoney); }
