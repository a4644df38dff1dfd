#pragma once

#include "engine/math/color.h"

#include <memory>
#include <string>
#include <vector>

// Picture data: width x height pixels, row 0 at the bottom. Immutable once made, so one texture can be
// shared by every material that shows it.
class Texture2D {
 public:
  // Null, with an error in the log, unless both sides are positive and `pixels` holds width x height
  // colours (an empty `pixels` makes a white texture).
  static std::shared_ptr<Texture2D> Create(std::string name, int width, int height,
                                           std::vector<Color> pixels = {});

  // One 4 x 4 white texture for the whole process, named "white".
  static const std::shared_ptr<Texture2D>& whiteTexture();

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The colour at (x, y), clamped to the edges.
  Color GetPixel(int x, int y) const;

 private:
  Texture2D(std::string name, int width, int height, std::vector<Color> pixels);

  std::string name_;
  int width_;
  int height_;
  std::vector<Color> pixels_;
};
