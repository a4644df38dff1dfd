#include "content/audio/breakout_sounds.h"
#include "content/prefabs/prefabs.h"
#include "content/prefabs/screen_widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "minigames/breakout/game_break_manager.h"

namespace {

// The controller with its audio source and its screen, in design pixels: the in-game panel "_objmain" (score,
// best, coins along the top, the status text and "BackTOSelectGameScene" in the top corner, clear of the
// field's blocks), the win panel "_objwin" and the failure panel "_objfailue", each with "Restart" and
// "BackTOSelectGameScene". The scene places it in front of the UI camera.
GameObject* BuildGameBreakManager() {
  GameObject* root = MakeScreenRoot("GameBreakManager");
  root->AddComponent<AudioSource>()->SetPlayOnAwake(false);
  auto* game = root->AddComponent<GameBreakManager>();
  game->StartSound = GetBreakoutSounds().start;
  game->FailedSound = GetBreakoutSounds().failed;
  auto button = [&](const char* name, Transform* parent, float x, float y, void (GameBreakManager::*handler)()) {
    MakeWidgetButton(name, parent, x, y, 160, 60, "button")->AddOnClick(game, handler);
  };

  Transform* main = MakeWidgetNode("_objmain", root->transform())->transform();
  game->_objmain = main->gameObject();
  game->label_score = MakeWidgetLabel("label_score", main, -150.0f, 370.0f, 120, 40, "0");
  game->label_best_score = MakeWidgetLabel("label_best_score", main, 0.0f, 370.0f, 120, 40, "0");
  game->label_coin = MakeWidgetLabel("label_coin", main, 150.0f, 370.0f, 120, 40, "0");
  game->FeedbackText = MakeWidgetLabel("FeedbackText", main, 0.0f, -60.0f, 300, 40, "");
  MakeWidgetButton("BackTOSelectGameScene", main, 190.0f, 320.0f, 80, 50, "button_back")
      ->AddOnClick(game, &GameBreakManager::BackTOSelectGameScene);

  Transform* win = MakeWidgetNode("_objwin", root->transform())->transform();
  game->_objwin = win->gameObject();
  game->win_you_score = MakeWidgetLabel("win_you_score", win, 0.0f, 60.0f, 200, 40, "0");
  game->win_you_coin = MakeWidgetLabel("win_you_coin", win, 0.0f, 0.0f, 200, 40, "0");
  button("Restart", win, -100.0f, -120.0f, &GameBreakManager::Restart);
  button("BackTOSelectGameScene", win, 100.0f, -120.0f, &GameBreakManager::BackTOSelectGameScene);

  Transform* fail = MakeWidgetNode("_objfailue", root->transform())->transform();
  game->_objfailue = fail->gameObject();
  game->failue_you_score = MakeWidgetLabel("failue_you_score", fail, 0.0f, 40.0f, 200, 40, "0");
  button("Restart", fail, -100.0f, -120.0f, &GameBreakManager::Restart);
  button("BackTOSelectGameScene", fail, 100.0f, -120.0f, &GameBreakManager::BackTOSelectGameScene);
  return root;
}

}  // namespace

void RegisterGameBreakManagerPrefab() { Prefab::Register("GameBreakManager", BuildGameBreakManager); }
