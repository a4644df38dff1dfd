#pragma once

#include "minigames/drawline/level.h"

#include <vector>

// The draw-line missions as designed: for each mission its grid side and, for each level, the path of cells
// that joins each pair (its ends are the pair's dots). Mission 1 is fixed: its level 1 joins 5p with 5p+4,
// level 2 p with 20+p, level 3 5p+4 with 5p, for p = 0..4.
struct DrawLineMissionDesign {
  int side = 5;
  std::vector<std::vector<std::vector<int>>> solutions;  // [level][pair] -> cells from the first dot
};

const std::vector<DrawLineMissionDesign>& DrawLineMissions();

// The levels of a design as the mission object holds them: each pair's dots, with the shared dot pictures.
std::vector<Level> DrawLineLevels(const DrawLineMissionDesign& design);
