/*
 * Computes the corners from the object's position, sizeDelta and pivot, so the setters must change
 * size and position together.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/core/transform.h"

namespace {
Vector2 Times(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Vector2 RectTransform::anchoredPosition() const {
  const Vector3 p = transform()->localPosition();
  return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  const Vector3 p = transform()->localPosition();
  transform()->SetLocalPosition(Vector3(position.x, position.y, p.z));
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Times(sizeDelta, pivot); }

Vector2 RectTransform::offsetMax() const { return offsetMin() + sizeDelta; }

void RectTransform::SetOffsetMin(Vector2 corner) {
  // Read before sizeDelta changes. At position 0, size 100 and pivot 0.5, moving the left edge
  // from -50 to -10 gives size 60 and position 20; the right edge stays at 50.
  const Vector2 max = offsetMax();
  sizeDelta = max - corner;
  SetAnchoredPosition(corner + Times(sizeDelta, pivot));
}

void RectTransform::SetOffsetMax(Vector2 corner) {
  const Vector2 min = offsetMin();
  sizeDelta = corner - min;
  SetAnchoredPosition(min + Times(sizeDelta, pivot));
}

Rect RectTransform::screenRect() const {
  const Vector3 p = transform()->position();
  return Rect(Vector2(p.x, p.y) - Times(sizeDelta, pivot), sizeDelta);
}
