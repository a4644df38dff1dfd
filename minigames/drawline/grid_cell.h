#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

#include <optional>
#include <vector>

// One cell of the draw-line board.
class GridCell : public Behaviour {
 public:
  Color topBackgroundColor = Color::white();  // the pair whose dot or line occupies the cell
  bool currentlyUsed = false;                 // on a drawn path, or the pressed dot
  bool isEmpty = true;                        // no dot here
  int index = 0;
  int tragetIndex = -1;      // the dot this cell leads to
  int gridLineIndex = -1;    // the line (pair) the cell belongs to
  int elementPairIndex = -1; // the pair whose dot lies here
  std::optional<std::vector<int>> adjacents = std::vector<int>{};

  // The up to four neighbours of row i, column j, in the order right, left, up, down.
  void DefineAdjacents(int i, int j);
  bool OneOfAdjacents(int adjacentIndex) const;
  void Reset();
};
