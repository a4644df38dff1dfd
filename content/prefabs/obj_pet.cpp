#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "home/obj_pet.h"

namespace {

// The switch and the root it shows and hides, "_game_obj".
GameObject* BuildObjPet() {
  GameObject* go = GameObject::Create("ObjPet");
  GameObject* root = GameObject::Create("_game_obj");
  root->transform()->SetParent(go->transform(), false);
  go->AddComponent<ObjPet>()->_game_obj = Handle<GameObject>(root);
  return go;
}

}  // namespace

void RegisterObjPetPrefab() { Prefab::Register("ObjPet", BuildObjPet); }
