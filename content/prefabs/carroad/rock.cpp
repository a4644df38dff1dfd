/*
 * Registers the rock, a decoration turned -90 degrees about x.
 */
#include "content/prefabs/carroad/road_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/prefab.h"

void RegisterRockPrefab() {
  Prefab::Register("Rock", [] { return MakeDecoration("Rock", -90.0f); });
}
