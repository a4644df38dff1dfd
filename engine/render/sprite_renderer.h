#pragma once

#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

#include <memory>

// Draws one sprite tinted by a colour. Within a sorting layer a higher sorting order draws on top.
class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
  int sortingOrder_ = 0;
};
