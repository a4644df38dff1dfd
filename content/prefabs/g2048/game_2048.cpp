/*
 * Builds the 2048 controller and its widgets as one tree and registers the builder as "Game". The
 * controller is created first, because the labels and the game-over panel are stored in its fields
 * as they are made, and both buttons call back into that same component.
 */
#include "content/prefabs/canvas_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_label.h"
#include "minigames/g2048/game.h"

#include <string>

namespace {

// Parents the object before placing it, so `at` is read in the parent's space. Returns the
// component, which the caller can store directly in a field of the game.
UILabel* Label(const std::string& name, Transform* parent, Vector3 at, const std::string& text) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetParent(parent, false);
  go->transform()->SetLocalPosition(at);
  auto* label = go->AddComponent<UILabel>();
  label->SetText(text);
  label->SetFontSize(32);
  return label;
}

// The 2048 controller with its labels (score, coins, best), the hidden game-over panel with the run's coins,
// and a canvas of the two buttons, "RestartGame" and "ExitGame".
GameObject* BuildGame2048() {
  GameObject* root = GameObject::Create("Game");
  auto* game = root->AddComponent<Game>();
  GameObject* labels = GameObject::Create("Labels");
  labels->transform()->SetParent(root->transform(), false);
  game->_text_Score = Label("_text_Score", labels->transform(), Vector3(-1.3f, 3.4f, 0.0f), "0");
  game->_text_coin = Label("_text_coin", labels->transform(), Vector3(0.0f, 3.4f, 0.0f), "0");
  game->_text_Best = Label("_text_Best", labels->transform(), Vector3(1.3f, 3.4f, 0.0f), "0");
  GameObject* over = GameObject::Create("Game_Over");
  over->transform()->SetParent(root->transform(), false);
  Label("OverTitle", over->transform(), Vector3(0.0f, 0.5f, -0.5f), "Game Over");
  game->_text_over_coin = Label("_text_over_coin", over->transform(), Vector3(0.0f, -0.5f, -0.5f), "0");
  // The panel is hidden once its labels are attached, and the game keeps the object itself, so it
  // can switch title and coins on together.
  over->SetActive(false);
  game->Game_Over = over;

  GameObject* canvas = GameObject::Create("Buttons");
  canvas->transform()->SetParent(root->transform(), false);
  canvas->AddComponent<Canvas>();
  // With positions as centres, 120 and 360 at a width of 200 cover 20 to 220 and 260 to 460, which
  // leaves 40 between the buttons.
  CanvasButton("RestartGame", canvas->transform(), {120.0f, 60.0f}, {200.0f, 80.0f}, "Restart")
      ->AddListener(game, &Game::RestartGame);
  CanvasButton("ExitGame", canvas->transform(), {360.0f, 60.0f}, {200.0f, 80.0f}, "Exit")
      ->AddListener(game, &Game::ExitGame);
  return root;
}

}  // namespace

void RegisterGame2048Prefab() { Prefab::Register("Game", BuildGame2048); }
