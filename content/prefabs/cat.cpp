#include "content/animation/cat_controllers.h"
#include "content/audio/home_sounds.h"
#include "content/prefabs/prefabs.h"
#include "core/gl_ani_controller.h"
#include "core/pet_data.h"
#include "core/pet_state.h"
#include "core/repeat_state_machine.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "home/cat5_ai.h"
#include "home/pet_move.h"
#include "home/pet_touch.h"
#include "home/swap_tex.h"

namespace {

struct Part {
  const char* name;
  Vector3 center;
  float radius;
};

// Names the touch reactions and the yard's triggers recognise. Seen by the follow camera in front of the
// selected cat, the head sits above the body and the hands low on either side of it, all between 50 and
// 180 pixels below the screen's centre, so a tap on each part's centre reaches that part first.
constexpr Part kParts[] = {
    {"neko:cl_Head", {0.0f, 0.7f, 0.3f}, 0.15f},
    {"neko:Hips", {0.0f, 0.3f, 0.0f}, 0.22f},
    {"neko:cl_LeftHand", {-0.22f, 0.3f, 0.45f}, 0.08f},
    {"neko:cl_RightHand", {0.22f, 0.3f, 0.45f}, 0.08f},
};

// One cat of the household: the root, left at the origin and unturned, with its data, state, wandering,
// touch, animation requests and talk-back with its own audio source; a model child "<name>_P_Cat", the one
// object that moves, with the navigation agent, the joystick walk, the tap target, the face, the animator
// and the body-part spheres.
GameObject* BuildCat() {
  GameObject* cat = GameObject::Create("Cat");

  GameObject* model = GameObject::Create("Cat_P_Cat");
  model->transform()->SetParent(cat->transform(), false);
  model->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));  // facing the room camera
  auto* body = model->AddComponent<CapsuleCollider>();
  body->SetCenter(Vector3(0.0f, 0.35f, 0.0f));
  body->SetRadius(0.3f);
  body->SetHeight(0.9f);
  body->SetDirection(2);  // along the cat's length
  model->AddComponent<NavMeshAgent>();
  model->AddComponent<PetMove>();
  // The fur on the first material, the face on the second.
  auto fur = std::make_shared<Material>("cat_fur");
  fur->SetMainTexture(Texture2D::whiteTexture());
  auto* faces = model->AddComponent<Swap_Tex>();
  faces->Face1 = Resources::LoadTexture("cat_face_awake");
  faces->Face2 = Resources::LoadTexture("cat_face_asleep");
  auto face = std::make_shared<Material>("cat_face");
  face->SetMainTexture(faces->Face1);
  model->AddComponent<Renderer>()->SetSharedMaterials({fur, face});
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

  cat->AddComponent<PetData>();
  cat->AddComponent<Cat5_AI>()->P_Cat = Handle<GameObject>(model);
  cat->AddComponent<PetTouch>();

  auto* ani = cat->AddComponent<GLAniController>();
  ani->gameobj_animtor = Handle<Animator>(animator);
  ani->_audio_leep = GetHomeSounds().sleep;
  ani->_audio_towake = GetHomeSounds().towake;

  auto* voice = cat->AddComponent<AudioSource>();
  voice->SetPlayOnAwake(false);
  auto* repeat = cat->AddComponent<RepeatStateMachine>();
  repeat->AudioSouceSet = Handle<AudioSource>(voice);
  repeat->PlayerAni = Handle<GLAniController>(ani);
  repeat->SetEnabled(false);  // on only while the cat is selected and faces the player
  cat->AddComponent<PetState>();
  return cat;
}

}  // namespace

void RegisterCatPrefab() { Prefab::Register("Cat", BuildCat); }

PetData* NameCat(GameObject* cat, const std::string& name) {
  cat->SetName(name);
  cat->GetComponent<Cat5_AI>()->P_Cat->SetName(name + "_P_Cat");
  PetData* data = cat->GetComponent<PetData>();
  data->PetName = name;
  return data;
}
