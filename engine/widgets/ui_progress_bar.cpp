/*
 * Stores the value before raising the event, so handlers read the new one.
 */
#include "engine/widgets/ui_progress_bar.h"

#include "engine/debug/log.h"

#include <algorithm>
#include <cmath>

void UIProgressBar::SetValue(float value) {
  // NaN would pass through the clamp.
  if (std::isnan(value)) {
    Debug::LogError("'" + name() + "': bar value is not a number");
    return;
  }
  value = std::clamp(value, 0.0f, 1.0f);
  if (value == value_) return;
  value_ = value;
  onChange_.Invoke();
}
