/*
 * Registers "BEAR", the dearest of the four characters at 50.
 */
#include "content/prefabs/jump/jump_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/prefab.h"

void RegisterBEARPrefab() {
  Prefab::Register("BEAR", [] { return MakeJumpCharacter("BEAR", "Bear", 50, false); });
}
