/*
 * Registers the "CardShadow" prefab: a tagged object whose renderer uses the "Sprites/Default"
 * shader. The builder sets no sprite, size or position, so whoever creates one must supply them.
 */
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
namespace {

// The shadow under one card.
GameObject* BuildCardShadow() {
  GameObject* go = GameObject::Create("CardShadow");
  go->SetTag("CardShadow");
  go->AddComponent<SpriteRenderer>()->SetSharedMaterials({Material::FromShader("Sprites/Default")});
  return go;
}

}  // namespace

void RegisterCardShadowPrefab() { Prefab::Register("CardShadow", BuildCardShadow); }
