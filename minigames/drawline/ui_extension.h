#pragma once

#include "engine/math/vector2.h"

class RectTransform;

class UIExtension {
 public:
  // Resizes the rectangle to `newSize` about its pivot.
  static void SetSize(RectTransform* trans, Vector2 newSize);
};
