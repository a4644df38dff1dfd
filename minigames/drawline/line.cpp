/*
 * Keeps one pair's line as a list of points with a rendered piece between each two neighbours.
 * AddPoint lengthens it, RemoveElements cuts it back to a given cell, and ClearPath empties it and
 * restores the end dots. AddPoint leaves path alone, so its caller has to append the cell index
 * itself; points and path must grow in step, because piece k is taken to join entries k and k + 1.
 * Cells are looked up in GameManager's shared board.
 */
#include "minigames/drawline/line.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/drawline/find_child_by_tag.h"
#include "minigames/drawline/game_manager.h"
#include "minigames/drawline/grid_cell.h"

#include <algorithm>
#include <string>

namespace {

GridCell* CellAt(int index) {
  const auto& cells = GameManager::gridCells.get();
  if (index < 0 || static_cast<std::size_t>(index) >= cells.size()) return nullptr;
  return cells[static_cast<std::size_t>(index)].get();
}

// The end with the smaller coordinate moves down by `half`, the other up, on every axis where they differ, so
// that pieces overlap at corners.
void PushApart(float& a, float& b, float half) {
  if (a == b) return;
  // With a = 1, b = 2 and half = 0.25 the ends become 0.75 and 2.25. Equal coordinates stay put,
  // so a straight piece grows only along its own direction.
  if (a < b) {
    a -= half;
    b += half;
  } else {
    a += half;
    b -= half;
  }
}

// A dot cell shows its pair's unjoined picture again.
void ShowUnjoined(GridCell* cell) {
  if (!cell) return;
  Transform* content = FindChildByTag(cell->transform(), "GridCellContent");
  if (!content) return;
  const auto& level = GameManager::currentLevel.get();
  if (!level || cell->elementPairIndex < 0 ||
      static_cast<std::size_t>(cell->elementPairIndex) >= level->dotsPairs.size())
    return;
  if (auto* r = content->gameObject()->GetComponent<SpriteRenderer>())
    r->SetSprite(level->dotsPairs[static_cast<std::size_t>(cell->elementPairIndex)].sprite);
}

}  // namespace

void Line::AddPoint(Vector3 point) {
  // A point already on the line is ignored, and neither the count nor the pieces change.
  if (std::find(points.begin(), points.end(), point) != points.end()) return;
  ++numberOfPoints;
  points.push_back(point);
  const int n = numberOfPoints;
  if (n < 2) return;
  GameObject* piece = Instantiate(linePiecePrefab, transform()->position(), Quaternion::identity(), transform());
  if (!piece) return;
  piece->SetName("LinePiece-[" + std::to_string(n - 2) + "," + std::to_string(n - 1) + "]");
  auto* renderer = piece->GetComponent<LineRenderer>();
  if (!renderer) return;
  if (lineMaterial) renderer->SetSharedMaterials({lineMaterial});
  renderer->SetStartWidth(lineWidth);
  renderer->SetEndWidth(lineWidth);
  // Only these copies are widened; the stored points stay exact for the duplicate test and for the
  // next piece.
  Vector3 a = points[static_cast<std::size_t>(n - 2)], b = points[static_cast<std::size_t>(n - 1)];
  PushApart(a.x, b.x, lineWidth / 2.0f);
  PushApart(a.y, b.y, lineWidth / 2.0f);
  renderer->SetPositions({a, b});
  linePieces.emplace_back(renderer);
}

void Line::SetColor(Color lineColor) {
  // Has to run before the first piece is made, since AddPoint skips a missing material. Later
  // calls recolour the pieces already drawn, which share it.
  if (!lineMaterial) {
    lineMaterial = Material::FromShader("Sprites/Default");
    lineMaterial->SetMainTexture(lineTexture);
  }
  lineMaterial->SetColor(lineColor);
}

void Line::ResetGridCell(GridCell* gridcell) {
  if (!gridcell) return;
  gridcell->Reset();
  if (Transform* background = gridcell->transform()->Find("background")) {
    if (auto* r = background->gameObject()->GetComponent<SpriteRenderer>()) {
      r->SetColor(Color::white());
      r->SetEnabled(false);
    }
  }
}

void Line::ClearPath() {
  numberOfPoints = 0;
  for (const Handle<LineRenderer>& piece : linePieces) {
    if (LineRenderer* r = piece.get()) Object::Destroy(r->gameObject());
  }
  linePieces.clear();
  points.clear();
  for (std::size_t i = 0; i < path.size(); ++i) {
    GridCell* cell = CellAt(path[i]);
    // An unfinished line can end on a cell without a dot; its elementPairIndex of -1 makes
    // ShowUnjoined leave it alone.
    if (i == 0 || i + 1 == path.size()) ShowUnjoined(cell);
    ResetGridCell(cell);
  }
  completedLine = false;
  path.clear();
}

void Line::RemoveElements(int gridCellIndex) {
  const auto found = std::find(path.begin(), path.end(), gridCellIndex);
  // The named cell itself stays: with path 3, 4, 9, 14 and index 4, k is 1, so 14 and 9 go, along
  // with pieces 2 and 1. An index not on the path gives -1 and removes everything.
  const long k = found == path.end() ? -1 : static_cast<long>(found - path.begin());
  while (static_cast<long>(path.size()) - 1 > k) {
    const std::size_t last = path.size() - 1;
    ResetGridCell(CellAt(path[last]));
    if (!points.empty()) points.pop_back();
    if (last >= 1 && last - 1 < linePieces.size()) {
      if (LineRenderer* r = linePieces[last - 1].get()) Object::Destroy(r->gameObject());
      linePieces.erase(linePieces.begin() + static_cast<long>(last - 1));
    }
    path.pop_back();
  }
  numberOfPoints = static_cast<int>(points.size());
}
