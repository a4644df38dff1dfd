#include "content/prefabs/breakout/breakout_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/breakout/effects.h"

namespace {

// A block that adds a coin and drops "PowerUpBall" at every collision.
GameObject* BuildBlockDropBall() {
  GameObject* go = MakeBreakoutBlock("BlockDropBall");
  go->AddComponent<DropPowerUpOnHit>()->effect_obj = Prefab("PowerUpBall");
  return go;
}

}  // namespace

void RegisterBlockDropBallPrefab() { Prefab::Register("BlockDropBall", BuildBlockDropBall); }
