/*
 * Stores a widget's colour and size, turning bad numbers away with a log message, and keeps a box
 * collider matched to the size while auto-resize is on.
 */
#include "engine/widgets/ui_widget.h"

#include "engine/core/game_object.h"
#include "engine/debug/log.h"
#include "engine/physics/box_collider.h"

#include <algorithm>
#include <cmath>
#include <string>

void UIWidget::SetColor(Color color) {
  color_ = color;
  SetAlpha(color.a);
}

void UIWidget::SetAlpha(float alpha) {
  // std::clamp would hand NaN straight through, because every comparison with it is false.
  if (std::isnan(alpha)) {
    Debug::LogError("UIWidget '" + name() + "': alpha is not a number");
    return;
  }
  color_.a = std::clamp(alpha, 0.0f, 1.0f);
}

void UIWidget::SetDimensions(int width, int height) {
  // One negative side rejects both, so the size is never half changed; 0 is allowed.
  if (width < 0 || height < 0) {
    Debug::LogError("UIWidget '" + name() + "': size " + std::to_string(width) + "x" + std::to_string(height) +
                    " is negative");
    return;
  }
  width_ = width;
  height_ = height;
  if (autoResizeBoxCollider_) ResizeCollider();
}

void UIWidget::SetAutoResizeBoxCollider(bool on) {
  autoResizeBoxCollider_ = on;
  if (on) ResizeCollider();
}

BoxCollider* UIWidget::ResizeCollider() {
  BoxCollider* box = GetComponent<BoxCollider>();
  if (!box) box = gameObject()->AddComponent<BoxCollider>();
  box->SetCenter(Vector3::zero());
  box->SetSize(Vector3(static_cast<float>(width_), static_cast<float>(height_), 0.0f));
  return box;
}
