#include "content/prefabs/canvas_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_label.h"
namespace {

// The draw-line game-over panel, hidden until the countdown runs out: the visit's coins, a replay and the way
// back. The scene puts it on its canvas and binds the buttons.
GameObject* BuildOverObj() {
  GameObject* panel = GameObject::Create("over_obj");
  CanvasElement("panel", panel->transform(), {240.0f, 400.0f}, {400.0f, 400.0f})
      ->AddComponent<Image>()
      ->color = Color(0.1f, 0.1f, 0.1f, 0.9f);
  GameObject* label = GameObject::Create("coin_over");
  label->transform()->SetParent(panel->transform(), false);
  label->AddComponent<UILabel>()->SetText("0");
  CanvasButton("LoadGameScene", panel->transform(), {240.0f, 360.0f}, {300.0f, 80.0f}, "Again");
  CanvasButton("BackTOSelectGameScene", panel->transform(), {240.0f, 260.0f}, {300.0f, 80.0f}, "Back");
  panel->SetActive(false);
  return panel;
}

}  // namespace

void RegisterOverObjPrefab() { Prefab::Register("over_obj", BuildOverObj); }
