/*
 * Rates time plus moves against multiples of the grid size; both public methods share that result.
 */
#include "minigames/drawline/stars_rating.h"

int StarsRating::Stars(int time, int movements, int gridSize) {
  // Widened before adding, so the sum cannot overflow an int.
  const long long s = static_cast<long long>(time) + movements;
  const long long g = gridSize;
  if (s <= minCoefficient * g) return 3;
  if (s < maxCoefficient * g) return 2;
  return 1;
}

TableLevel::StarsNumber StarsRating::GetLevelStarsRating(int time, int movements, int gridSize) {
  return static_cast<TableLevel::StarsNumber>(Stars(time, movements, gridSize));
}

AwesomeDialog::StarsNumber StarsRating::GetAwesomeDialogStarsRating(int time, int movements, int gridSize) {
  // The dialog's values run one lower: three stars become 2.
  return static_cast<AwesomeDialog::StarsNumber>(Stars(time, movements, gridSize) - 1);
}
