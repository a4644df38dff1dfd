#include "content/prefabs/breakout/breakout_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/renderer.h"
#include "minigames/breakout/scenery.h"

#include <memory>

namespace {

// "NewAnim" loops until "AnimNum" asks for a flap (1) or a glide (2), each of which plays once and comes back.
std::shared_ptr<AnimatorController> BirdController() {
  static const std::shared_ptr<AnimatorController> controller = [] {
    using Mode = AnimatorConditionMode;
    auto c = std::make_shared<AnimatorController>();
    c->name = "bird";
    // It starts with a flap, so its first return to "NewAnim" picks the next animation.
    c->parameters = {{"AnimNum", AnimatorControllerParameterType::Int, 0.0f, 1}};
    c->states = {{"NewAnim", 1.0f, true}, {"Flap", 0.5f, false}, {"Glide", 0.8f, false}};
    c->defaultState = "NewAnim";
    c->transitions = {{"NewAnim", "Flap", {{Mode::Equals, "AnimNum", 1.0f}}, 1.0f},
                      {"NewAnim", "Glide", {{Mode::Equals, "AnimNum", 2.0f}}, 1.0f},
                      {"Flap", "NewAnim", {}, 1.0f},
                      {"Glide", "NewAnim", {}, 1.0f}};
    return c;
  }();
  return controller;
}

GameObject* BuildBreakoutBird() {
  GameObject* go = GameObject::Create("Bird");
  go->SetLayer(kBreakoutBackdropLayer);
  go->AddComponent<Renderer>()->SetSharedMaterials({std::make_shared<Material>("Bird")});
  go->AddComponent<Animator>()->SetRuntimeAnimatorController(BirdController());
  auto* bird = go->AddComponent<Bird>();
  bird->speedX = 40.0f;
  bird->speedY = 90.0f;
  bird->speedZ = 60.0f;
  bird->amplitudeX = 0.5f;
  bird->amplitudeY = 0.3f;
  bird->amplitudeZ = 0.5f;
  return go;
}

}  // namespace

void RegisterBreakoutBirdPrefab() { Prefab::Register("BreakoutBird", BuildBreakoutBird); }
