/*
 * Builds a camera in two levels, with the follow rig on the root and the actual camera on a child
 * that moves along with it.
 */
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera_rig.h"
#include "home/camera_adjust.h"

namespace {

// The follow camera: the rig and its lens child "Camera".
GameObject* BuildCameraRole() {
  GameObject* role = GameObject::Create("_camera_Role");
  role->AddComponent<FollowCameraRig>();
  GameObject* lens = GameObject::Create("Camera");
  // The tag belongs on the child, since the Camera component is there and not on the root.
  lens->SetTag("MainCamera");
  lens->transform()->SetParent(role->transform(), false);
  lens->AddComponent<Camera>();
  lens->AddComponent<CameraAdjust>();
  return role;
}

}  // namespace

void RegisterCameraRolePrefab() { Prefab::Register("_camera_Role", BuildCameraRole); }
