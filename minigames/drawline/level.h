#pragma once

#include "engine/math/color.h"
#include "engine/render/sprite.h"

#include <memory>
#include <vector>

// One level of the draw-line board as authored on a mission object: the pairs of dots to join.
struct Level {
  struct Dot {
    int index = 0;  // row × columns + column
  };
  struct DotsPair {
    bool showPair = true;
    bool applyColorOnSprite = true;
    std::shared_ptr<Sprite> sprite;         // the dots while the pair is not joined
    std::shared_ptr<Sprite> connectSprite;  // the dots once joined
    Color color = Color::red();
    Color lineColor{0.0f, 0.0f, 0.0f, 0.0f};
    Dot firstDot, secondDot;
  };

  bool showLevel = false;
  bool showPairsNumber = true;  // write each pair's number on its dots
  std::vector<DotsPair> dotsPairs;
};
