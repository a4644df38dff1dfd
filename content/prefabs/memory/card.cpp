#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/memory/card_properties.h"
namespace {

// One memory card: a 2D box for taps, its pair, the face "CardFront" and the back "CardBack".
GameObject* BuildCard() {
  GameObject* go = GameObject::Create("Card");
  go->SetTag("Card");
  go->AddComponent<BoxCollider2D>();
  go->AddComponent<CardProperties>();
  for (const char* side : {"CardFront", "CardBack"}) {
    GameObject* child = GameObject::Create(side);
    child->transform()->SetParent(go->transform(), false);
    child->AddComponent<SpriteRenderer>()->SetSharedMaterials({Material::FromShader("Sprites/Default")});
  }
  return go;
}

}  // namespace

void RegisterCardPrefab() { Prefab::Register("Card", BuildCard); }
