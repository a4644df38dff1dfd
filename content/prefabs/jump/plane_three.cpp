/*
 * Registers "PlaneThree", a plane of type Three in an orange tint.
 */
#include "content/prefabs/jump/jump_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/prefab.h"

void RegisterPlaneThreePrefab() {
  Prefab::Register("PlaneThree", [] { return MakeJumpPlane("PlaneThree", PlaneType::Three, Color(1.0f, 0.6f, 0.2f)); });
}
