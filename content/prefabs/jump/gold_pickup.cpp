/*
 * Builds a gold-coloured pickup from a renderer, a trigger sphere and its controller, and
 * registers the builder as "GoldPickup".
 */
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "minigames/jump/gold_controller.h"

#include <memory>

namespace {

// A piece of gold over a plane: a trigger the player's body passes through.
GameObject* BuildGoldPickup() {
  GameObject* gold = GameObject::Create("GoldPickup");
  auto material = std::make_shared<Material>("Gold");
  material->SetColor(Color(1.0f, 0.84f, 0.0f));
  gold->AddComponent<Renderer>()->SetSharedMaterials({material});
  auto* sphere = gold->AddComponent<SphereCollider>();
  // The sphere is 1 unit across, a third of a plane's width of 3.
  sphere->SetRadius(0.5f);
  sphere->SetIsTrigger(true);
  gold->AddComponent<GoldController>();
  return gold;
}

}  // namespace

void RegisterGoldPickupPrefab() { Prefab::Register("GoldPickup", BuildGoldPickup); }
