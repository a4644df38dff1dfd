/*
 * Builds textures through Create, which checks the sides and the pixel count before the private
 * constructor runs. GetPixel relies on both checks: its clamping needs sides of at least 1, and
 * its index needs a full list of pixels.
 */
#include "engine/render/texture2d.h"

#include "engine/debug/log.h"

#include <algorithm>

Texture2D::Texture2D(std::string name, int width, int height, std::vector<Color> pixels)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(pixels)) {}

std::shared_ptr<Texture2D> Texture2D::Create(std::string name, int width, int height, std::vector<Color> pixels) {
  if (width <= 0 || height <= 0) {
    Debug::LogError("Texture2D '" + name + "': size " + std::to_string(width) + "x" + std::to_string(height) +
                    " is not positive");
    return nullptr;
  }
  // Widened before multiplying, since the product of two ints could overflow.
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Filled before the count check, so that an empty list passes it.
  if (pixels.empty()) pixels.assign(count, Color::white());
  if (pixels.size() != count) {
    Debug::LogError("Texture2D '" + name + "': " + std::to_string(pixels.size()) + " pixels for a " +
                    std::to_string(width) + "x" + std::to_string(height) + " texture");
    return nullptr;
  }
  return std::shared_ptr<Texture2D>(new Texture2D(std::move(name), width, height, std::move(pixels)));
}

const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
  static const std::shared_ptr<Texture2D> white = Create("white", 4, 4);
  return white;
}

Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // Rows lie one after another: in a texture 4 wide, (1, 2) is index 2 * 4 + 1 = 9.
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}
