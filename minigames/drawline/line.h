#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"

#include <memory>
#include <vector>

class GridCell;

// The line of one pair: the path of cells from the pressed dot, drawn as one piece per step.
class Line : public Behaviour {
 public:
  float lineWidth = 0.0f;
  std::shared_ptr<Material> lineMaterial;  // made at the first colour, shared by every piece
  std::shared_ptr<Texture2D> lineTexture;
  std::vector<Vector3> points;  // one per path cell
  std::vector<Handle<LineRenderer>> linePieces;
  int numberOfPoints = 0;
  std::vector<int> path;  // cell indices in drawing order, the start dot first
  bool completedLine = false;
  int index = 0;  // the pair
  Prefab linePiecePrefab{"LinePiece"};

  void AddPoint(Vector3 point);
  void SetColor(Color lineColor);
  void SetWidth(float width) { lineWidth = width; }
  int GetFirstPathElement() const { return path.empty() ? -1 : path.front(); }
  int GetLastPathElement() const { return path.empty() ? -1 : path.back(); }
  void ClearPath();
  void RemoveElements(int gridCellIndex);
  static void ResetGridCell(GridCell* gridcell);
};
