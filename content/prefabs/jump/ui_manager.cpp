#include "content/prefabs/prefabs.h"
#include "content/prefabs/screen_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "minigames/jump/ui_manager.h"

namespace {

// The jump game's screens in widget-kit pixels: the start panel "panelpause" with the play button, the
// play panel "panelmain" with score, best and gold and the close button, and the game-over panel
// "panelgameover" with the run's score and gold, restart, back and the character screen.
GameObject* BuildUIManager() {
  GameObject* root = MakeScreenRoot("UIManager");
  auto* ui = root->AddComponent<UIManager>();
  Transform* r = root->transform();

  GameObject* pause = MakeWidgetNode("panelpause", r);
  ui->panelpause = pause;
  MakeWidgetLabel("title", pause->transform(), 0.0f, 200.0f, 400, 80, "JUMP");
  MakeWidgetButton("HandlePlayButton", pause->transform(), 0.0f, -100.0f, 240, 100, "button_play")
      ->AddOnClick(ui, &UIManager::HandlePlayButton);

  GameObject* main = MakeWidgetNode("panelmain", r);
  ui->panelmain = main;
  ui->score = MakeWidgetLabel("score", main->transform(), -150.0f, 360.0f, 120, 50, "0");
  ui->bestScore = MakeWidgetLabel("bestScore", main->transform(), 0.0f, 360.0f, 120, 50, "0");
  ui->gold = MakeWidgetLabel("gold", main->transform(), 150.0f, 360.0f, 120, 50, "0");
  MakeWidgetButton("GameMainClose", main->transform(), 190.0f, 290.0f, 70, 70, "button_close")
      ->AddOnClick(ui, &UIManager::GameMainClose);

  GameObject* over = MakeWidgetNode("panelgameover", r);
  ui->panelgameover = over;
  MakeWidgetSprite("frame", over->transform(), 0.0f, 0.0f, 420, 600, "panel_frame", 0);
  ui->youscore = MakeWidgetLabel("youscore", over->transform(), 0.0f, 200.0f, 200, 60, "0");
  ui->youcoin = MakeWidgetLabel("youcoin", over->transform(), 0.0f, 120.0f, 200, 60, "0");
  MakeWidgetButton("GameMainRestart", over->transform(), 0.0f, -20.0f, 260, 90, "button_restart")
      ->AddOnClick(ui, &UIManager::GameMainRestart);
  MakeWidgetButton("BackTOSelectGameScene", over->transform(), 0.0f, -130.0f, 260, 90, "button_back")
      ->AddOnClick(ui, &UIManager::BackTOSelectGameScene);
  MakeWidgetButton("OpenCharacters", over->transform(), 0.0f, -240.0f, 260, 90, "button_characters")
      ->AddOnClick(ui, &UIManager::OpenCharacters);
  return root;
}

}  // namespace

void RegisterUIManagerPrefab() { Prefab::Register("UIManager", BuildUIManager); }
