#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

class BoxCollider;

// The base of everything the widget kit draws: a width x height rectangle centred on its
// transform, drawn over widgets of lower depth.
class UIWidget : public Behaviour {
 public:
  // Straight alpha; white until set.
  Color color() const { return color_; }
  void SetColor(Color color);
  // The colour's alpha, clamped to 0..1.
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha);

  // In pixels of the UI camera's view; 0 or more.
  int width() const { return width_; }
  void SetWidth(int width) { SetDimensions(width, height_); }
  int height() const { return height_; }
  void SetHeight(int height) { SetDimensions(width_, height); }
  void SetDimensions(int width, int height);
  int depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }

  // When on, the object carries a BoxCollider of width x height x 0 at the widget's centre,
  // added if missing and resized with the widget, so the UI camera can hit it.
  bool autoResizeBoxCollider() const { return autoResizeBoxCollider_; }
  void SetAutoResizeBoxCollider(bool on);
  // Adds or sizes that collider now, whatever the flag says.
  BoxCollider* ResizeCollider();

 private:
  Color color_ = Color::white();
  int width_ = 100;
  int height_ = 100;
  int depth_ = 0;
  bool autoResizeBoxCollider_ = false;
};
