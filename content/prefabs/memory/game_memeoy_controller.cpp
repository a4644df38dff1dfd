/*
 * Builds the memory game's controller and its interface as one tree and registers it as
 * "GameMemeoyController". The controller and audio source sit on the root, while the canvas is a
 * child that holds the three panels. Each label, bar and panel is stored in a field of the
 * controller as it is made, and the buttons call the controller's methods, so the controller is
 * added before any panel. Only the play panel starts active.
 */
#include "content/prefabs/canvas_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_progress_bar.h"
#include "minigames/memory/game_memeoy_controller.h"

#include <string>

namespace {

// The memory controller with its audio source and three panels on one canvas: the play panel "gamemain"
// (score, best, coins, steps and their bar, "RestartGame", "BackTOSelectGameScene"), the result panel
// "gameover" (the game's score and coins, "RestartGame") and the continue offer "gameads" ("ShowRewardedAd",
// "CloseGameAds").
GameObject* BuildGameMemeoyController() {
  GameObject* root = GameObject::Create("GameMemeoyController");
  root->AddComponent<AudioSource>()->SetPlayOnAwake(false);
  auto* game = root->AddComponent<GameMemeoyController>();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->transform()->SetParent(root->transform(), false);
  canvas->AddComponent<Canvas>();

  // The play panel takes the full 480 x 800 area. The two panels below share its position (240,
  // 400) but measure 400 x 400, so they cover just the middle of it.
  GameObject* main = CanvasElement("gamemain", canvas->transform(), {240.0f, 400.0f}, {480.0f, 800.0f});
  game->gamemain = main;
  game->label_socre = CanvasLabel("label_socre", main->transform(), {-150.0f, 360.0f, 0.0f}, "0", 32);
  game->label_bestscore = CanvasLabel("label_bestscore", main->transform(), {0.0f, 360.0f, 0.0f}, "0", 32);
  game->label_coin = CanvasLabel("label_coin", main->transform(), {150.0f, 360.0f, 0.0f}, "0", 32);
  game->label_step = CanvasLabel("label_step", main->transform(), {0.0f, 300.0f, 0.0f}, "0", 32);
  GameObject* bar = GameObject::Create("slider_step");
  bar->transform()->SetParent(main->transform(), false);
  game->slider_step = bar->AddComponent<UIProgressBar>();
  // The two buttons are 200 wide with centres 240 apart, at x -120 and 120, which leaves a gap of
  // 40 between them.
  CanvasButton("RestartGame", main->transform(), {-120.0f, -340.0f}, {200.0f, 80.0f}, "Restart")
      ->AddListener(game, &GameMemeoyController::RestartGame);
  CanvasButton("BackTOSelectGameScene", main->transform(), {120.0f, -340.0f}, {200.0f, 80.0f}, "Back")
      ->AddListener(game, &GameMemeoyController::BackTOSelectGameScene);

  GameObject* over = CanvasElement("gameover", canvas->transform(), {240.0f, 400.0f}, {400.0f, 400.0f});
  game->gameover = over;
  game->label_youscore = CanvasLabel("label_youscore", over->transform(), {0.0f, 60.0f, 0.0f}, "0", 32);
  game->label_youcoin = CanvasLabel("label_youcoin", over->transform(), {0.0f, 0.0f, 0.0f}, "0", 32);
  // This button shares its name and handler with the play panel's "Restart", so a search by name
  // alone can find either one.
  CanvasButton("RestartGame", over->transform(), {0.0f, -120.0f}, {200.0f, 80.0f}, "Again")
      ->AddListener(game, &GameMemeoyController::RestartGame);
  // Hidden from the start; the controller holds the panel in its gameover field, so it can still
  // reach the inactive object to show it.
  over->SetActive(false);

  GameObject* ads = CanvasElement("gameads", canvas->transform(), {240.0f, 400.0f}, {400.0f, 400.0f});
  game->gameads = ads;
  CanvasButton("ShowRewardedAd", ads->transform(), {0.0f, 40.0f}, {300.0f, 80.0f}, "Continue")
      ->AddListener(game, &GameMemeoyController::ShowRewardedAd);
  CanvasButton("CloseGameAds", ads->transform(), {0.0f, -80.0f}, {300.0f, 80.0f}, "No, thanks")
      ->AddListener(game, &GameMemeoyController::CloseGameAds);
  // The continue offer starts hidden in the same way and is reached through the gameads field.
  ads->SetActive(false);
  return root;
}

}  // namespace

void RegisterGameMemeoyControllerPrefab() { Prefab::Register("GameMemeoyController", BuildGameMemeoyController); }
