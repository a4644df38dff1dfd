/*
 * Registers the "PlaneTwo" prefab, a light blue jump plane made by MakeJumpPlane.
 */
#include "content/prefabs/jump/jump_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/prefab.h"

void RegisterPlaneTwoPrefab() {
  Prefab::Register("PlaneTwo", [] { return MakeJumpPlane("PlaneTwo", PlaneType::Two, Color(0.4f, 0.7f, 1.0f)); });
}
