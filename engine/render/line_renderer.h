#pragma once

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

#include <vector>

// A strip through a list of points, its width going from startWidth at the first to endWidth at
// the last. Points are in world space unless useWorldSpace is cleared.
class LineRenderer : public Renderer {
 public:
  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  void SetEndWidth(float w) { endWidth_ = w; }
  Color startColor() const { return startColor_; }
  Color endColor() const { return endColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  void SetEndColor(Color c) { endColor_ = c; }
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Growing adds points at the origin; shrinking drops the last ones. Negative counts as 0.
  void SetPositionCount(int count);
  // Out of range: an error in the log, nothing changes (reads give the origin).
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& positions() const { return positions_; }

 private:
  float startWidth_ = 1.0f, endWidth_ = 1.0f;
  Color startColor_ = Color::white(), endColor_ = Color::white();
  bool useWorldSpace_ = true;
  int sortingOrder_ = 0;
  std::vector<Vector3> positions_;
};
