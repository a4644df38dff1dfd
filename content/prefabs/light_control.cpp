#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/physics/box_collider.h"
#include "home/light_control.h"

namespace {

// The living room's lamp: the box a tap ray hits.
GameObject* BuildLightControl() {
  GameObject* go = GameObject::Create("LightControl");
  go->AddComponent<BoxCollider>()->SetSize(Vector3(0.6f, 1.6f, 0.6f));
  go->AddComponent<LightControl>();
  return go;
}

}  // namespace

void RegisterLightControlPrefab() { Prefab::Register("LightControl", BuildLightControl); }
