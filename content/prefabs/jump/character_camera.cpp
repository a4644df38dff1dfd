#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace {

// The character screen's camera, 8 units in front of the carousel's middle and facing it.
GameObject* BuildCharacterCamera() {
  GameObject* go = GameObject::Create("CharacterCamera");
  go->SetTag("MainCamera");
  go->AddComponent<Camera>();
  go->transform()->SetPosition(Vector3(0.0f, 1.0f, 8.0f));
  go->transform()->SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
  return go;
}

}  // namespace

void RegisterCharacterCameraPrefab() { Prefab::Register("CharacterCamera", BuildCharacterCamera); }
