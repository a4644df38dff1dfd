/*
 * Assembles the draw-line game under one root. The controller gets its templates by name, its
 * sounds from the shared set, and direct references to the labels and slider built after it. The
 * canvas is a child of that root, so the controller and its display come and go together.
 */
#include "content/audio/draw_line_sounds.h"
#include "content/prefabs/canvas_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/canvas/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "minigames/drawline/game_manager.h"
#include "minigames/drawline/ui_events.h"

#include <string>
namespace {

// Makes a label that reads "0" until the controller writes to it; the position is relative to the
// parent, here the hud's centre.
UILabel* Label(const std::string& name, Transform* parent, Vector3 at) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetParent(parent, false);
  go->transform()->SetLocalPosition(at);
  auto* label = go->AddComponent<UILabel>();
  label->SetText("0");
  label->SetFontSize(32);
  return label;
}

// The draw-line controller with its templates, its sounds and eight pair colours, and the scene's canvas
// "UIEvents" (the ways out) holding the cups, best and coin labels and the countdown's slider.
GameObject* BuildGameManager() {
  GameObject* root = GameObject::Create("GameManager");
  auto* game = root->AddComponent<GameManager>();
  // These four names must match the ones the board's other prefabs are registered under.
  game->gridCellPrefab = Prefab("GridCell");
  game->gridLinePrefab = Prefab("GridLine");
  game->cellContentPrefab = Prefab("GridCellContent");
  game->draggingElementPrefab = Prefab("DraggingElement");
  game->waterBubbleSFX = GetDrawLineSounds().waterBubble;
  game->connectedSFX = GetDrawLineSounds().connected;
  game->color_cell = {Color(0.93f, 0.20f, 0.20f, 1.0f), Color(0.20f, 0.55f, 0.95f, 1.0f),
                      Color(0.25f, 0.80f, 0.30f, 1.0f), Color(0.98f, 0.85f, 0.15f, 1.0f),
                      Color(0.95f, 0.55f, 0.10f, 1.0f), Color(0.65f, 0.30f, 0.85f, 1.0f),
                      Color(0.15f, 0.85f, 0.85f, 1.0f), Color(0.95f, 0.45f, 0.70f, 1.0f)};

  GameObject* canvas = GameObject::Create("UIEvents");
  canvas->transform()->SetParent(root->transform(), false);
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<UIEvents>();
  // The hud is centred on a 480 by 800 canvas, so its children are measured from the middle: a
  // label at y 360 lies at 760, 40 below the top edge.
  GameObject* hud = CanvasElement("hud", canvas->transform(), {240.0f, 400.0f}, {480.0f, 800.0f});
  game->cup1 = Label("cup1", hud->transform(), {-150.0f, 360.0f, 0.0f});
  game->cup2_best = Label("cup2_best", hud->transform(), {0.0f, 360.0f, 0.0f});
  game->coin = Label("coin", hud->transform(), {150.0f, 360.0f, 0.0f});
  GameObject* bar = GameObject::Create("progress");
  bar->transform()->SetParent(hud->transform(), false);
  bar->transform()->SetLocalPosition({0.0f, 310.0f, 0.0f});
  auto* slider = bar->AddComponent<UISlider>();
  // The countdown's bar starts full.
  slider->SetValue(1.0f);
  game->progress = slider;
  return root;
}

}  // namespace

void RegisterGameManagerPrefab() { Prefab::Register("GameManager", BuildGameManager); }
