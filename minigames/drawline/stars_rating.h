#pragma once

#include "minigames/drawline/awesome_dialog.h"
#include "minigames/drawline/table_level.h"

// The stars a level earns for its time and moves on a grid of `gridSize`: s = time + movements; s at most
// 2 × gridSize gives three, s at least 3 × gridSize one, and two between. Nothing rates zero.
class StarsRating {
 public:
  static constexpr int minCoefficient = 2;
  static constexpr int maxCoefficient = 3;

  static TableLevel::StarsNumber GetLevelStarsRating(int time, int movements, int gridSize);
  static AwesomeDialog::StarsNumber GetAwesomeDialogStarsRating(int time, int movements, int gridSize);

 private:
  static int Stars(int time, int movements, int gridSize);
};
