/*
 * Registers "OWL", priced 20, between the fox and bear.
 */
#include "content/prefabs/jump/jump_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/prefab.h"

void RegisterOWLPrefab() {
  Prefab::Register("OWL", [] { return MakeJumpCharacter("OWL", "Owl", 20, false); });
}
