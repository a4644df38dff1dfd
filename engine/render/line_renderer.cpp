/*
 * Resizes and accesses the strip's point list, checking each index against the current count, so
 * the list must be grown before SetPosition can write to it.
 */
#include "engine/render/line_renderer.h"

#include "engine/debug/log.h"

#include <string>

// Negatives are caught before the cast, which would turn -1 into a huge size.
void LineRenderer::SetPositionCount(int count) { positions_.resize(count < 0 ? 0u : static_cast<std::size_t>(count)); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " is out of bounds");
    return;
  }
  positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3();
  return positions_[static_cast<std::size_t>(index)];
}
