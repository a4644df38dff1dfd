/*
 * Registers a builder that assembles a ball from a collider, a renderer, a rigid body and its
 * behaviour, so that physics moves it in a flat plane.
 */
#include "content/prefabs/breakout/breakout_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/renderer.h"
#include "minigames/breakout/ball.h"

namespace {

// A ball of radius 0.5 on the field's plane: no gravity, y frozen, full bounce and no friction.
GameObject* BuildBall() {
  GameObject* go = GameObject::Create("Ball");
  auto* sphere = go->AddComponent<SphereCollider>();
  sphere->SetRadius(0.5f);
  // The bounce and friction come from this material, not from the body.
  sphere->SetSharedMaterial(BreakoutBallMaterial());
  go->AddComponent<Renderer>()->SetSharedMaterials({std::make_shared<Material>("Ball")});
  auto* body = go->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  // The two flags combine: the ball can travel along x and z but neither rise, sink nor spin.
  body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  // Added last, so the collider and body are already on the object when the behaviour joins it.
  go->AddComponent<Ball>();
  return go;
}

}  // namespace

void RegisterBallPrefab() { Prefab::Register("Ball", BuildBall); }
