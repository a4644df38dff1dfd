/*
 * Registers the tree, a decoration left untilted about x.
 */
#include "content/prefabs/carroad/road_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/prefab.h"

void RegisterTreePrefab() {
  Prefab::Register("Tree", [] { return MakeDecoration("Tree", 0.0f); });
}
