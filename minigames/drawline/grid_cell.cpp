/*
 * Finds the cells that border a cell and clears its drawing state; a dot keeps its target and line
 * indices through Reset.
 */
#include "minigames/drawline/grid_cell.h"

#include "minigames/drawline/game_manager.h"

#include <algorithm>

void GridCell::DefineAdjacents(int i, int j) {
  const int rows = GameManager::numberOfRows, columns = GameManager::numberOfColumns;
  if (!adjacents) adjacents.emplace();
  const int candidates[4][2] = {{i, j + 1}, {i, j - 1}, {i - 1, j}, {i + 1, j}};
  for (const auto& c : candidates) {
    // Cells are numbered row by row: with 5 columns, row 1, column 2 is 7.
    if (c[0] >= 0 && c[0] < rows && c[1] >= 0 && c[1] < columns) adjacents->push_back(c[0] * columns + c[1]);
  }
}

bool GridCell::OneOfAdjacents(int adjacentIndex) const {
  return adjacents && std::find(adjacents->begin(), adjacents->end(), adjacentIndex) != adjacents->end();
}

void GridCell::Reset() {
  currentlyUsed = false;
  if (isEmpty) {
    tragetIndex = -1;
    gridLineIndex = -1;
  }
}
