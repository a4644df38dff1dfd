/*
 * Registers "CAT", the one free character, with price 0.
 */
#include "content/prefabs/jump/jump_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/prefab.h"

void RegisterCATPrefab() {
  Prefab::Register("CAT", [] { return MakeJumpCharacter("CAT", "Cat", 0, true); });
}
