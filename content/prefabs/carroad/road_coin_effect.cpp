#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/carroad/krv_helpers.h"

namespace {

// The flash a collected item leaves for a second.
GameObject* BuildRoadCoinEffect() {
  GameObject* effect = GameObject::Create("RoadCoinEffect");
  effect->AddComponent<Korvale::KRVRemoveAfterTime>()->removeAfter = 1.0f;
  return effect;
}

}  // namespace

void RegisterRoadCoinEffectPrefab() { Prefab::Register("RoadCoinEffect", BuildRoadCoinEffect); }
