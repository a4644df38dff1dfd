#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/particle_system.h"

namespace {

// The sparkle a picked-up gold leaves on the player.
GameObject* BuildPickupEffect() {
  GameObject* effect = GameObject::Create("PickupEffect");
  effect->AddComponent<ParticleSystem>();
  return effect;
}

}  // namespace

void RegisterPickupEffectPrefab() { Prefab::Register("PickupEffect", BuildPickupEffect); }
