#pragma once

#include "engine/core/behaviour.h"
#include "minigames/drawline/level.h"

#include <memory>
#include <vector>

// The levels of one mission object, all on one grid size.
class LevelsManager : public Behaviour {
 public:
  // The largest grid a mission is meant to have; nothing checks them.
  static constexpr int rowsLimit = 12;
  static constexpr int colsLimit = 12;

  std::shared_ptr<Sprite> defaultSprite;
  bool createRandomColor = true;
  int numberOfCols = 5;
  int numberOfRows = 5;
  std::vector<Level> levels;
};
