/*
 * Accepts only font sizes above 0; a refused size leaves the old one in place.
 */
#include "engine/widgets/ui_label.h"

#include "engine/debug/log.h"

void UILabel::SetFontSize(int size) {
  if (size <= 0) {
    Debug::LogError("UILabel '" + name() + "': font size " + std::to_string(size) + " must be above 0");
    return;
  }
  fontSize_ = size;
}
