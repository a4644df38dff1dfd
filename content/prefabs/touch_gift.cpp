#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/physics/box_collider.h"
#include "home/touch_gift.h"

namespace {

// The floating gift box of the living room, with the collider the tap router hits.
GameObject* BuildTouchGift() {
  GameObject* go = GameObject::Create("TouchGift");
  go->AddComponent<BoxCollider>()->SetSize(Vector3(0.6f, 0.6f, 0.6f));
  go->AddComponent<TouchGift>();
  return go;
}

}  // namespace

void RegisterTouchGiftPrefab() { Prefab::Register("TouchGift", BuildTouchGift); }
