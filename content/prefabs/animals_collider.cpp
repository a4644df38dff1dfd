#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "content/audio/home_sounds.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "home/animals_collider.h"

namespace {

// A yard pickup: a trigger box at a cat's head height, its effect and its sound.
GameObject* BuildAnimalsCollider() {
  GameObject* go = GameObject::Create("AnimalsCollider");
  auto* box = go->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  box->SetCenter(Vector3(0.0f, 0.5f, 0.0f));
  box->SetSize(Vector3(0.8f, 0.8f, 0.8f));
  auto* pickup = go->AddComponent<AnimalsCollider>();
  pickup->_effect = Prefab("AnimalsColliderEffect");
  pickup->_audio = GetHomeSounds().pickup;
  return go;
}

// The sparkle a pickup leaves; it plays once and goes.
GameObject* BuildAnimalsColliderEffect() {
  GameObject* go = GameObject::Create("AnimalsColliderEffect");
  go->AddComponent<ParticleSystem>()->Play();
  Object::Destroy(go, 1.0f);
  return go;
}

}  // namespace

void RegisterAnimalsColliderPrefab() {
  Prefab::Register("AnimalsCollider", BuildAnimalsCollider);
  Prefab::Register("AnimalsColliderEffect", BuildAnimalsColliderEffect);
}
