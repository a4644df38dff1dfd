#include "content/prefabs/breakout/breakout_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/breakout/power_ups.h"

namespace {

// Slow motion with the defaults: down to half speed over 0.8 s, 2 s there, back over 0.4 s.
GameObject* BuildPowerUpSlow() { return MakeBreakoutPowerUp<ChangeSpeed>("PowerUpSlow")->gameObject(); }

}  // namespace

void RegisterPowerUpSlowPrefab() { Prefab::Register("PowerUpSlow", BuildPowerUpSlow); }
