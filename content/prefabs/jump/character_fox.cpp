/*
 * Registers "FOX", the cheapest character that is not free.
 */
#include "content/prefabs/jump/jump_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/prefab.h"

void RegisterFOXPrefab() {
  Prefab::Register("FOX", [] { return MakeJumpCharacter("FOX", "Fox", 5, false); });
}
