#include "content/prefabs/prefabs.h"
#include "core/gl_ipt_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace {

// The home's router of taps on the lamp and the gift box.
GameObject* BuildGLIptController() {
  GameObject* go = GameObject::Create("GLIptController");
  go->AddComponent<GLIptController>();
  return go;
}

}  // namespace

void RegisterGLIptControllerPrefab() { Prefab::Register("GLIptController", BuildGLIptController); }
