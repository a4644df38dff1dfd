/*
 * Builds the extra-ball pickup from the shared power-up parts and registers it under the name by
 * which a block's drop looks it up.
 */
#include "content/prefabs/breakout/breakout_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/breakout/power_ups.h"

namespace {

// Another ball, launched from where it is caught.
GameObject* BuildPowerUpBall() {
  ExtraBall* power = MakeBreakoutPowerUp<ExtraBall>("PowerUpBall");
  power->BallPrefab = Prefab("Ball");
  return power->gameObject();
}

}  // namespace

void RegisterPowerUpBallPrefab() { Prefab::Register("PowerUpBall", BuildPowerUpBall); }
