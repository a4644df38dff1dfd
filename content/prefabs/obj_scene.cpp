#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "home/obj_scene.h"

namespace {

// The switch and the root it shows and hides, "_game_obj".
GameObject* BuildObjScene() {
  GameObject* go = GameObject::Create("ObjScene");
  GameObject* root = GameObject::Create("_game_obj");
  root->transform()->SetParent(go->transform(), false);
  go->AddComponent<ObjScene>()->_game_obj = Handle<GameObject>(root);
  return go;
}

}  // namespace

void RegisterObjScenePrefab() { Prefab::Register("ObjScene", BuildObjScene); }
