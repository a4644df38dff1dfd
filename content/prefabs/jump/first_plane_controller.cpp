#include "content/prefabs/jump/jump_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "minigames/jump/first_plane_controller.h"

#include <memory>

namespace {

// The start plane, of a row plane's size. It carries the player before the first jump and scores nothing,
// so its collider is not tagged "Plane".
GameObject* BuildFirstPlaneController() {
  GameObject* plane = GameObject::Create("FirstPlaneController");
  auto* renderer = plane->AddComponent<Renderer>();
  renderer->SetSharedMaterials({std::make_shared<Material>("FirstPlane")});
  renderer->SetLocalBounds(Bounds(Vector3::zero(), Vector3(kPlaneWidth, kPlaneThickness, kPlaneDepth)));
  plane->AddComponent<BoxCollider>()->SetSize(Vector3(kPlaneWidth, kPlaneThickness, kPlaneDepth));
  plane->AddComponent<FirstPlaneController>();
  return plane;
}

}  // namespace

void RegisterFirstPlaneControllerPrefab() { Prefab::Register("FirstPlaneController", BuildFirstPlaneController); }
