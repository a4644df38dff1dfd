/*
 * Limits the fill amount and sizes the widget from its atlas entry.
 */
#include "engine/widgets/ui_sprite.h"

#include "engine/debug/log.h"

#include <algorithm>
#include <cmath>

void UISprite::SetFillAmount(float amount) {
  // Clamping does not stop NaN, because its comparisons are false.
  if (std::isnan(amount)) {
    Debug::LogError("UISprite '" + name() + "': fill amount is not a number");
    return;
  }
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void UISprite::MakePixelPerfect() {
  if (!atlas_) return;
  if (const auto size = atlas_->GetSprite(spriteName_)) SetDimensions(size->width, size->height);
}
