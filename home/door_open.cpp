/*
 * Two doors poll for a tap every frame through one shared test. The object's own name is the key,
 * so what the ray hits must carry the same name as the object holding the door component. The
 * bedroom door then changes the area, while the front door changes the scene.
 */
#include "home/door_open.h"

#include "core/pet_status_controller.h"
#include "core/scene_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "home/camera_main_control.h"
#include "screens/ui_controller.h"
#include "screens/ui_panel_top_ads.h"

bool TappedObjectNamed(const std::string& name) {
  if (Input::touchCount() < 1 || UIController::IsMouseOverUI()) return false;
  if (Input::GetTouch(0).phase != TouchPhase::Began) return false;
  Camera* camera = Camera::main();
  if (!camera) return false;
  RaycastHit hit;
  if (!Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), hit)) return false;
  // The first collider hit decides, so an object in front of the door blocks the tap.
  return hit.gameObject()->name() == name;
}

void DoorOpen::Update() {
  if (!TappedObjectNamed(gameObject()->name())) return;
  PetStatusController* pets = PetStatusController::GetSingleton();
  CameraMainControl* camera = CameraMainControl::instance->get();
  if (!pets) return;
  using Area = PetStatusController::EnumIndoorStatus;
  switch (pets->_currentIndoorStatue) {
    case Area::Indoor:
      if (camera) camera->MoveToBedRoom();
      // The area changes even without a camera to move. PetCameraManager chooses its box from this
      // field, so the field must follow each passage.
      pets->_currentIndoorStatue = Area::BedRoom;
      break;
    case Area::BedRoom:
      if (camera) camera->MoveToIndoorRoom();
      pets->_currentIndoorStatue = Area::Indoor;
      break;
  }
}

void DoorOpenOutDoor::Update() {
  if (!TappedObjectNamed(gameObject()->name())) return;
  if (SceneStatusController* scenes = SceneStatusController::GetSingleton()) {
    scenes->ChangeScene(SceneStatusController::EnumSceneStatus::Scene_Outdoor);
  }
  UIPanelTopAds::HideBeforeSceneChange();
}
