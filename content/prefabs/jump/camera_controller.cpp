#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/widgets/ui_camera.h"
#include "minigames/jump/camera_controller.h"

namespace {

// The jump game's camera, behind and above the player and looking down the rows; the widgets are not in
// its view.
GameObject* BuildCameraController() {
  GameObject* go = GameObject::Create("CameraController");
  go->SetTag("MainCamera");
  go->AddComponent<Camera>()->SetCullingMask(~(1 << UICamera::kUILayer));
  go->transform()->SetPosition(Vector3(0.0f, 9.0f, -9.0f));
  go->transform()->SetRotation(Quaternion::Euler(35.0f, 0.0f, 0.0f));
  go->AddComponent<CameraController>();
  return go;
}

}  // namespace

void RegisterCameraControllerPrefab() { Prefab::Register("CameraController", BuildCameraController); }
