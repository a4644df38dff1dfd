#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace {

// The car road's camera, high above the car and looking down at it.
GameObject* BuildCarCamera() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>();
  camera->transform()->SetPosition(Vector3(0.0f, 12.0f, 0.0f));
  camera->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
  return camera;
}

}  // namespace

void RegisterCarCameraPrefab() { Prefab::Register("Main Camera", BuildCarCamera); }
