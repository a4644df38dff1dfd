/*
 * Registers "Block" with a builder that passes the same name to MakeBreakoutBlock.
 */
#include "content/prefabs/breakout/breakout_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/prefab.h"

void RegisterBlockPrefab() {
  Prefab::Register("Block", [] { return MakeBreakoutBlock("Block"); });
}
