#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "minigames/guitar/game_camera.h"

namespace {

// The guitar game's camera, behind the player's end of the neck, looking down along it.
GameObject* BuildGuitarCamera() {
  GameObject* go = GameObject::Create("GuitarCamera");
  go->SetTag("MainCamera");
  go->AddComponent<Camera>()->SetFieldOfView(60.0f);
  go->AddComponent<GameCamera>();
  go->transform()->SetPosition(Vector3(0.0f, 6.0f, -4.0f));
  go->transform()->SetRotation(Quaternion::Euler(31.0f, 0.0f, 0.0f));
  return go;
}

}  // namespace

void RegisterGuitarCameraPrefab() { Prefab::Register("GuitarCamera", BuildGuitarCamera); }
