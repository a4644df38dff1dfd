#include "content/prefabs/prefabs.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "minigames/jump/player_controller.h"
#include "minigames/jump/player_invisible_detector.h"

#include <memory>

namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorControllerParameterType;

constexpr float kJumpLength = 0.5f;

// The player's own animator: the trigger "PlayerJump" plays the jump state of 0.5 s from the start,
// whose end calls OnAnimationEnd.
std::shared_ptr<AnimatorController> PlayerAnimator() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "PlayerController";
    c->parameters = {{"PlayerJump", Type::Trigger}};
    c->states = {{"Idle", 1.0f, true}, {"PlayerJump", kJumpLength, false}};
    c->transitions = {{"", "PlayerJump", {{Mode::If, "PlayerJump"}}}};
    c->events = {{"PlayerJump", 1.0f, "OnAnimationEnd"}};
    return c;
  }();
  return controller;
}

// The character model's animator: "Jump" plays its jump once, then it stands again.
std::shared_ptr<AnimatorController> ModelAnimator() {
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Model";
    c->parameters = {{"Jump", Type::Trigger}};
    c->states = {{"Idle", 1.0f, true}, {"Jump", kJumpLength, false}};
    c->transitions = {{"", "Jump", {{Mode::If, "Jump"}}}, {"Jump", "Idle", {}, 1.0f}};
    return c;
  }();
  return controller;
}

GameObject* Child(const std::string& name, Transform* parent) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetParent(parent, false);
  return go;
}

// The player, its origin at its feet: a body 2 units tall, the model "Model/Body/Mesh" whose leaving the
// view ends the game, and the gold pick-up effect.
GameObject* BuildPlayerController() {
  GameObject* root = GameObject::Create("PlayerController");
  root->SetTag("Player");
  root->AddComponent<Rigidbody>();
  auto* box = root->AddComponent<BoxCollider>();
  box->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
  box->SetSize(Vector3(0.8f, 2.0f, 0.8f));
  root->AddComponent<Animator>()->SetRuntimeAnimatorController(PlayerAnimator());
  auto* player = root->AddComponent<PlayerController>();
  player->particle = Prefab("PickupEffect");

  GameObject* model = Child("Model", root->transform());
  auto* dog = model->AddComponent<Animator>();
  dog->SetRuntimeAnimatorController(ModelAnimator());
  player->_doganimator = dog;
  GameObject* body = Child("Body", model->transform());
  body->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
  GameObject* mesh = Child("Mesh", body->transform());
  auto* renderer = mesh->AddComponent<Renderer>();
  renderer->SetSharedMaterials({std::make_shared<Material>("Player")});
  renderer->SetLocalBounds(Bounds(Vector3::zero(), Vector3(0.8f, 2.0f, 0.8f)));
  mesh->AddComponent<PlayerInvisibleDetector>();
  return root;
}

}  // namespace

void RegisterPlayerControllerPrefab() { Prefab::Register("PlayerController", BuildPlayerController); }
