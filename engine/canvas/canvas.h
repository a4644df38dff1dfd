#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector2.h"

#include <vector>

class Button;
class Graphic;

// The root of a screen-space UI: its object stands at the screen's origin and the elements under it place
// themselves in screen pixels by their RectTransforms. Canvases draw in the order they woke, each its
// graphics in hierarchy order (parents before children, children in order), so the last drawn lies on top.
//
// Once a frame, before other scripts' Update, the pointer (touch 0, or mouse button 0) presses the
// interactable button under it, and lifting over that same button clicks it; a cancelled touch clicks
// nothing.
class Canvas : public Behaviour {
 public:
  static constexpr int ExecutionOrder = -1000;

  // The topmost active, enabled raycast-target graphic whose rectangle holds the point, or null.
  static Graphic* Raycast(Vector2 screenPoint);
  // The button a hit on `graphic` reaches: on its object or the nearest above it, or null.
  static Button* ButtonFor(Graphic* graphic);
  // Every active, enabled graphic of every canvas in drawing order.
  static std::vector<Graphic*> DrawOrder();
  // The button pressed and not yet released, or null.
  static Button* pressedButton();

  void Awake() override;
  void Update() override;
};
