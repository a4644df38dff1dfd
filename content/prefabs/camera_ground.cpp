#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/camera.h"
#include "home/camera_adjust.h"
#include "home/camera_main_control.h"

namespace {

// The room camera, looking down toward the bedroom wall; its free control places it in the room's box when
// it is enabled. The door walk turns it along its way, so it faces the door at the end of each walk.
GameObject* BuildCameraGround() {
  GameObject* ground = GameObject::Create("_camera_Ground");
  ground->SetTag("MainCamera");
  ground->AddComponent<Camera>();
  ground->transform()->SetRotation(Quaternion::Euler(20.0f, 90.0f, 0.0f));
  ground->AddComponent<CameraAdjust>();
  ground->AddComponent<CameraMainControl>()->rotateSpd = 5.0f;
  return ground;
}

}  // namespace

void RegisterCameraGroundPrefab() { Prefab::Register("_camera_Ground", BuildCameraGround); }
