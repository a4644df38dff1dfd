#pragma once

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

// The rectangle of a canvas element. The element's object stands at its pivot: `pivot` (0..1 on each
// axis) is where in the rectangle that point lies, so (0.5, 0.5) centres the rectangle on the object.
// Canvas positions are screen pixels from the bottom left; the canvas itself stands at the origin.
class RectTransform : public Component {
 public:
  Vector2 sizeDelta{100.0f, 100.0f};
  Vector2 pivot{0.5f, 0.5f};

  // The pivot's place relative to the parent: the object's local position.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  // The rectangle's lower-left and upper-right corners relative to the parent. Setting one keeps the
  // other corner where it is.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 corner);
  void SetOffsetMax(Vector2 corner);

  // Where the rectangle lies on the screen.
  Rect screenRect() const;
};
