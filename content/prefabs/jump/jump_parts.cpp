/*
 * Holds the two builders that the plane and character prefabs share, so those differ only in the
 * arguments they pass. Each call makes a new material, so tinting one result leaves the others
 * alone.
 */
#include "content/prefabs/jump/jump_parts.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "minigames/jump/character.h"
#include "minigames/jump/plane_controller.h"

#include <memory>

GameObject* MakeJumpPlane(const std::string& name, PlaneType type, Color color) {
  GameObject* plane = GameObject::Create(name);
  auto material = std::make_shared<Material>(name);
  material->SetColor(color);
  auto* renderer = plane->AddComponent<Renderer>();
  renderer->SetSharedMaterials({material});
  // The same box as the collider below, so the drawn extent and the landing surface agree: centred
  // on the origin, y runs from -0.1 to 0.1.
  renderer->SetLocalBounds(Bounds(Vector3::zero(), Vector3(kPlaneWidth, kPlaneThickness, kPlaneDepth)));
  // Kinematic, so gravity and collisions do not move the plane and code has to.
  plane->AddComponent<Rigidbody>()->SetIsKinematic(true);
  plane->AddComponent<PlaneController>()->type = type;
  GameObject* collider = GameObject::Create("Collider");
  collider->SetTag("Plane");
  collider->transform()->SetParent(plane->transform(), false);
  collider->AddComponent<BoxCollider>()->SetSize(Vector3(kPlaneWidth, kPlaneThickness, kPlaneDepth));
  return plane;
}

GameObject* MakeJumpCharacter(const std::string& name, const std::string& characterName, int price, bool isFree) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<Renderer>()->SetSharedMaterials({std::make_shared<Material>(name)});
  auto* character = go->AddComponent<Character>();
  character->characterName = characterName;
  character->price = price;
  // Set apart from the price, and nothing here checks that the two agree. The cat passes 0 and
  // true, the bear 50 and false.
  character->isFree = isFree;
  return go;
}
