/*
 * Builds a black, transparent image over the whole canvas and gives it an animator with two
 * states. Firing the "Running" trigger moves it from the clear state to the fade.
 */
#include "content/prefabs/prefabs.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/drawline/black_area.h"

#include <memory>
namespace {

// Clear until "Running" fires, then a half-second fade to black that holds.
std::shared_ptr<AnimatorController> FadeController() {
  // Built on the first call and kept in a static, so each overlay shares one controller.
  static const std::shared_ptr<AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "BlackArea";
    c->parameters = {{"Running", AnimatorControllerParameterType::Trigger, 0.0f, 0, false}};
    c->states = {{"Clear", 1.0f, true, 1.0f}, {"FadeIn", 0.5f, false, 1.0f}};
    // The only transition: none leads out of "FadeIn", so the screen cannot clear again by this
    // controller.
    c->transitions = {{"Clear", "FadeIn", {{AnimatorConditionMode::If, "Running", 0.0f}}, std::nullopt}};
    return c;
  }();
  return controller;
}

// The full-screen fade overlay; it never catches the pointer.
GameObject* BuildBlackArea() {
  GameObject* go = GameObject::Create("BlackArea");
  go->AddComponent<Canvas>();
  auto* rt = go->AddComponent<RectTransform>();
  rt->sizeDelta = Vector2(480.0f, 800.0f);
  // Half of 480 by 800, so with a centred pivot the image spans 0,0 to 480,800.
  rt->SetAnchoredPosition(Vector2(240.0f, 400.0f));
  auto* image = go->AddComponent<Image>();
  image->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
  image->raycastTarget = false;
  go->AddComponent<Animator>()->SetRuntimeAnimatorController(FadeController());
  go->AddComponent<BlackArea>();
  return go;
}

}  // namespace

void RegisterBlackAreaPrefab() { Prefab::Register("BlackArea", BuildBlackArea); }
