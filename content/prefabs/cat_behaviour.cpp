/*
 * Fits an existing cat with what it needs to move, be touched and talk back. The animator and part
 * spheres go on the model, the rest on the root, and handles join the two: the animation requests
 * drive the model's animator, and the talk-back drives those requests and a voice source.
 */
#include "content/prefabs/cat_behaviour.h"

#include "content/animation/cat_controllers.h"
#include "content/audio/home_sounds.h"
#include "core/gl_ani_controller.h"
#include "core/repeat_state_machine.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/sphere_collider.h"
#include "home/pet_move.h"
#include "home/pet_touch.h"

namespace {

// A touchable part: its object's name, its centre in the model's local space and its sphere's
// radius.
struct Part {
  const char* name;
  Vector3 center;
  float radius;
};

// Names the touch reactions and the yard's triggers recognise.
constexpr Part kParts[] = {
    {"neko:cl_Head", {0.0f, 0.55f, 0.45f}, 0.18f},
    {"neko:Hips", {0.0f, 0.35f, -0.2f}, 0.2f},
    {"neko:cl_LeftHand", {-0.15f, 0.12f, 0.3f}, 0.08f},
    {"neko:cl_RightHand", {0.15f, 0.12f, 0.3f}, 0.08f},
};

}  // namespace

void AddCatBehaviour(GameObject* cat, GameObject* model) {
  auto* animator = model->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(CatAnimatorNone());
  for (const Part& part : kParts) {
    GameObject* go = GameObject::Create(part.name);
    go->transform()->SetParent(model->transform(), false);
    go->transform()->SetLocalPosition(part.center);
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->SetRadius(part.radius);
    sphere->SetEnabled(false);  // live only while the cat is selected
  }

  // The agent sits on the root, so a walk carries the model and its spheres along as children.
  cat->AddComponent<NavMeshAgent>();
  cat->AddComponent<PetMove>();
  cat->AddComponent<PetTouch>();

  auto* ani = cat->AddComponent<GLAniController>();
  ani->gameobj_animtor = Handle<Animator>(animator);
  ani->_audio_leep = GetHomeSounds().sleep;
  ani->_audio_towake = GetHomeSounds().towake;

  auto* voice = cat->AddComponent<AudioSource>();
  voice->SetPlayOnAwake(false);
  auto* repeat = cat->AddComponent<RepeatStateMachine>();
  repeat->AudioSouceSet = Handle<AudioSource>(voice);
  // Takes the controller made above, so talk-back and the other animation requests go through the
  // same one.
  repeat->PlayerAni = Handle<GLAniController>(ani);
  repeat->SetEnabled(false);  // on only while the cat is selected and faces the player
}
