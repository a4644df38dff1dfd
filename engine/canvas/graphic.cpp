/*
 * Finds the rectangle on the graphic's own object at each call, and keeps the old font size when
 * refusing one.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/rect_transform.h"
#include "engine/debug/log.h"

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Text::SetFontSize(int size) {
  if (size <= 0) {
    Debug::LogError("Text '" + name() + "': font size " + std::to_string(size) + " is not above 0");
    return;
  }
  fontSize_ = size;
}
