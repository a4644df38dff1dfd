#pragma once

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

// An axis-aligned rectangle from a corner (x, y) and a size; width and height may be negative,
// and the min/max accessors then order the edges.
struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float xMin() const { return Mathf::Min(x, x + width); }
  constexpr float xMax() const { return Mathf::Max(x, x + width); }
  constexpr float yMin() const { return Mathf::Min(y, y + height); }
  constexpr float yMax() const { return Mathf::Max(y, y + height); }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Half-open: the min edges are inside, the max edges are not.
  constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  // True when the interiors share an area; touching edges do not count.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
};
