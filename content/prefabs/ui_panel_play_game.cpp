/*
 * Builds the mini-game selection screen from canvas elements and registers the builder under
 * "UIPanelPlayGame". The buttons reach the panel script on the root object through listeners, and
 * since nothing is switched off here, the screen is active as soon as the prefab is instantiated.
 */
#include "content/prefabs/canvas_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "minigames/ui_panel_play_game.h"

#include <string>

namespace {

// Titles go by position: entry i labels the button named i + 1, so reordering them changes the
// labels but not the names the buttons carry.
const char* const kGameTitles[9] = {"Guitar", "2048", "Piano", "Draw Line", "Math", "Memory",
                                    "Breakout", "Car", "Jump"};

// The selection scene's screen: nine game buttons named "1" to "9" in three rows, each passing its own
// object, and the back button "ClosePanel".
GameObject* BuildUIPanelPlayGame() {
  GameObject* root = GameObject::Create("UIPanelPlayGame");
  root->AddComponent<Canvas>();
  auto* panel = root->AddComponent<UIPanelPlayGame>();
  GameObject* games = CanvasElement("_game_obj", root->transform(), {240.0f, 400.0f}, {480.0f, 800.0f});
  games->AddComponent<Image>()->color = Color(0.95f, 0.9f, 0.8f);
  panel->_game_obj = games;
  CanvasText("Title", games->transform(), {0.0f, 300.0f}, {440.0f, 80.0f}, "Mini Games", 48);
  for (int i = 0; i < 9; ++i) {
    // The integer remainder picks the column and the integer quotient the row: i = 5 gives x =
    // 140, y = 0 and the name "6".
    const float x = -140.0f + 140.0f * static_cast<float>(i % 3);
    const float y = 150.0f - 150.0f * static_cast<float>(i / 3);
    const std::string name = std::to_string(i + 1);
    Button* b = CanvasButton(name, games->transform(), {x, y}, {120.0f, 120.0f}, kGameTitles[i]);
    b->AddListener(panel, &UIPanelPlayGame::OpenLittleGame, b->gameObject());
  }
  CanvasButton("ClosePanel", games->transform(), {0.0f, -320.0f}, {200.0f, 80.0f}, "Back")
      ->AddListener(panel, &UIPanelPlayGame::ClosePanel);
  return root;
}

}  // namespace

void RegisterUIPanelPlayGamePrefab() { Prefab::Register("UIPanelPlayGame", BuildUIPanelPlayGame); }
