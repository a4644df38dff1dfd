/*
 * Checks the sizes before construction, so a Sprite made here has a pixelsPerUnit above 0 for
 * worldSize() to divide by.
 */
#include "engine/render/sprite.h"

#include "engine/debug/log.h"

std::shared_ptr<Sprite> Sprite::Create(std::string name, Rect rect, float pixelsPerUnit,
                                       std::shared_ptr<Texture2D> texture) {
  // Written as !(x > 0) so that NaN is refused too.
  if (!(rect.width > 0.0f) || !(rect.height > 0.0f) || !(pixelsPerUnit > 0.0f)) {
    Debug::LogError("Sprite '" + name + "' needs a positive size and pixels per unit");
    return nullptr;
  }
  return std::shared_ptr<Sprite>(new Sprite(std::move(name), rect, pixelsPerUnit, std::move(texture)));
}
