#include "content/prefabs/breakout/breakout_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/breakout/effects.h"

namespace {

// A block that adds a coin and drops "PowerUpSize" at every collision.
GameObject* BuildBlockDropSize() {
  GameObject* go = MakeBreakoutBlock("BlockDropSize");
  go->AddComponent<DropPowerUpOnHit>()->effect_obj = Prefab("PowerUpSize");
  return go;
}

}  // namespace

void RegisterBlockDropSizePrefab() { Prefab::Register("BlockDropSize", BuildBlockDropSize); }
