/*
 * Builds the paddle-widening pickup from the shared power-up parts, setting only how much it adds
 * to the size.
 */
#include "content/prefabs/breakout/breakout_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/breakout/power_ups.h"

namespace {

// Widens the paddle by half its width.
GameObject* BuildPowerUpSize() {
  ChangeSize* power = MakeBreakoutPowerUp<ChangeSize>("PowerUpSize");
  // Only x grows, so height and depth stay unchanged.
  power->SizeIncrease = Vector3(0.5f, 0.0f, 0.0f);
  return power->gameObject();
}

}  // namespace

void RegisterPowerUpSizePrefab() { Prefab::Register("PowerUpSize", BuildPowerUpSize); }
