/*
 * Registers "PlaneOne", a plane of type One in a light gray.
 */
#include "content/prefabs/jump/jump_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/prefab.h"

void RegisterPlaneOnePrefab() {
  Prefab::Register("PlaneOne", [] { return MakeJumpPlane("PlaneOne", PlaneType::One, Color(0.9f, 0.9f, 0.9f)); });
}
