#pragma once

#include "engine/math/rect.h"
#include "engine/render/texture2d.h"

#include <memory>
#include <string>

// A picture cut from a texture: its name, its rectangle in pixels and how many pixels make one world
// unit. Immutable and shared, like textures.
class Sprite {
 public:
  // Null, with an error in the log, when the rectangle's sides are not positive or pixelsPerUnit is
  // not above 0. The texture may be null (headless content draws nothing).
  static std::shared_ptr<Sprite> Create(std::string name, Rect rect, float pixelsPerUnit = 100.0f,
                                        std::shared_ptr<Texture2D> texture = nullptr);

  const std::string& name() const { return name_; }
  Rect rect() const { return rect_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  // The rectangle's size in world units.
  Vector2 worldSize() const { return rect_.size() / pixelsPerUnit_; }

 private:
  Sprite(std::string name, Rect rect, float pixelsPerUnit, std::shared_ptr<Texture2D> texture)
      : name_(std::move(name)), rect_(rect), pixelsPerUnit_(pixelsPerUnit), texture_(std::move(texture)) {}

  std::string name_;
  Rect rect_;
  float pixelsPerUnit_;
  std::shared_ptr<Texture2D> texture_;
};
