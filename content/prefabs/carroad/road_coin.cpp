/*
 * Registers a builder for a trigger sphere whose block carries the touch action, the touch count
 * and the effect left behind.
 */
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/physics/sphere_collider.h"
#include "minigames/carroad/krv_block.h"
#include "minigames/carroad/krv_helpers.h"

namespace {

// The road's item: 100 points to the controller at the first touch, leaving a short effect.
GameObject* BuildRoadCoin() {
  GameObject* coin = GameObject::Create("RoadCoin");
  auto* sphere = coin->AddComponent<SphereCollider>();
  sphere->SetRadius(0.3f);
  sphere->SetIsTrigger(true);
  auto* block = coin->AddComponent<Korvale::KRVBlock>();
  block->touchFunctions = {{"ChangeScore", "GameController", 100.0f}};
  // One touch uses the coin up, so its 100 points cannot be scored twice.
  block->removeAfterTouches = 1;
  // Must match the name that RegisterRoadCoinEffectPrefab registers.
  block->deathEffect = Prefab("RoadCoinEffect");
  coin->AddComponent<Korvale::KRVRemoveAfterDistance>()->distance = 10.0f;
  return coin;
}

}  // namespace

void RegisterRoadCoinPrefab() { Prefab::Register("RoadCoin", BuildRoadCoin); }
