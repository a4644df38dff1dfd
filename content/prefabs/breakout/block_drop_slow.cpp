#include "content/prefabs/breakout/breakout_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/breakout/effects.h"

namespace {

// A block that adds a coin and drops "PowerUpSlow" at every collision.
GameObject* BuildBlockDropSlow() {
  GameObject* go = MakeBreakoutBlock("BlockDropSlow");
  go->AddComponent<DropPowerUpOnHit>()->effect_obj = Prefab("PowerUpSlow");
  return go;
}

}  // namespace

void RegisterBlockDropSlowPrefab() { Prefab::Register("BlockDropSlow", BuildBlockDropSlow); }
