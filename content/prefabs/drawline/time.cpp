/*
 * Builds the clock as a canvas of its own, with the text and the timer component on the same
 * object, and registers the builder as "Time".
 */
#include "content/prefabs/prefabs.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/drawline/timer2.h"
namespace {

// The count-up clock with its text, above the board.
GameObject* BuildTime() {
  GameObject* go = GameObject::Create("Time");
  go->AddComponent<Canvas>();
  auto* rt = go->AddComponent<RectTransform>();
  rt->sizeDelta = Vector2(200.0f, 40.0f);
  rt->SetAnchoredPosition(Vector2(240.0f, 660.0f));
  auto* text = go->AddComponent<Text>();
  text->SetFontSize(28);
  text->SetText("Time : 0");
  // Added last, when the canvas, rect and text on the same object are already set up.
  go->AddComponent<Timer2>();
  return go;
}

}  // namespace

void RegisterTimePrefab() { Prefab::Register("Time", BuildTime); }
