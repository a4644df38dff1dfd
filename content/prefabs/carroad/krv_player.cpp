#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "minigames/carroad/krv_player.h"

#include <memory>

namespace {

// The car: 4 units a second of game time, a small box that the road's edges and items feel.
GameObject* BuildKRVPlayer() {
  GameObject* car = GameObject::Create("KRVPlayer");
  car->SetTag("Player");
  car->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f, 0.5f, 0.5f));
  car->AddComponent<Renderer>()->SetSharedMaterials({std::make_shared<Material>("Car")});
  auto* player = car->AddComponent<Korvale::KRVPlayer>();
  player->speed = 4.0f;
  player->deathEffect = Prefab("PlayerCrash");
  return car;
}

}  // namespace

void RegisterKRVPlayerPrefab() { Prefab::Register("KRVPlayer", BuildKRVPlayer); }
