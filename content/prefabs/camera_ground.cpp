#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/camera.h"

namespace {

// The room camera, looking down on the household from behind.
GameObject* BuildCameraGround() {
  GameObject* ground = GameObject::Create("_camera_Ground");
  ground->SetTag("MainCamera");
  ground->AddComponent<Camera>();
  ground->transform()->SetPosition(Vector3(0.0f, 4.0f, -9.0f));
  ground->transform()->SetRotation(Quaternion::Euler(20.0f, 0.0f, 0.0f));
  return ground;
}

}  // namespace

void RegisterCameraGroundPrefab() { Prefab::Register("_camera_Ground", BuildCameraGround); }
