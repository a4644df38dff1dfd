/*
 * Moves a camera in two steps each frame: ease toward the followed object, then clamp to the box
 * of the current scene and area. Only the clamped point reaches the camera, so a target outside
 * the box cannot pull it out. The view is turned afterwards, from the new position.
 */
#include "home/pet_camera_manager.h"
#include "home/room_bounds.h"

#include "core/gamedata_value.h"
#include "core/pet_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

using room_bounds::ActiveSceneHas;
using room_bounds::Clamp;

void PetCameraManager::Awake() { ResetDeviceDefaultRotation(); }

void PetCameraManager::Update() { camera_control.Update(); }

// Stores how far the reading is from straight down; a reading equal to down() gives zero.
void PetCameraManager::ResetDeviceDefaultRotation() { device_default_rotation = Vector3::down() - Input::acceleration(); }

void PetCameraManager::CameraControl::Update() {
  Transform* cam = camera.get();
  Transform* follow = target_to_follow.get();
  if (!cam || !follow) return;
  // At 0.02 s a frame, 3.33 gives about 0.067 of the way; the turn below uses five times that,
  // about 0.33.
  const float t = follow_smoothness * Time::deltaTime();
  snap = Vector3::Slerp(cam->position(), follow->position(), t);
  snap = ReturnCameraBound();
  cam->SetPosition(snap);
  if (Transform* look = target_to_lookat.get()) {
    const Vector3 to = look->position() - cam->position();
    cam->SetRotation(Quaternion::Slerp(cam->rotation(), Quaternion::LookRotation(to, Vector3::up()), t * 5.0f));
  }
}

// Runs on every step, so a change of area takes effect on the next one. If no case matches, the
// last box stays in force. An x of 9 is held at 6.8 in Indoor but is left alone in BedRoom.
void PetCameraManager::CameraControl::SetCameraBound() {
  using Area = PetStatusController::EnumIndoorStatus;
  if (ActiveSceneHas(GamedataValue::Scene_Name_Indoor)) {
    PetStatusController* pets = PetStatusController::GetSingleton();
    if (!pets) return;
    if (pets->_currentIndoorStatue == Area::Indoor) {
      min_x = -6.8f, max_x = 6.8f, min_y = 1.0f, max_y = 3.5f, min_z = -5.0f, max_z = 5.0f;
    } else if (pets->_currentIndoorStatue == Area::BedRoom) {
      min_x = 7.6f, max_x = 18.5f, min_y = 1.0f, max_y = 3.5f, min_z = -7.0f, max_z = 0.11f;
    }
  } else if (ActiveSceneHas(GamedataValue::Scene_Name_Outoor)) {
    min_x = -67.0f, max_x = 0.0f, min_y = 2.0f, max_y = 10.0f, min_z = 43.0f, max_z = 74.0f;
  }
}

Vector3 PetCameraManager::CameraControl::ReturnCameraBound() {
  SetCameraBound();
  snap.x = Clamp(snap.x, min_x, max_x);
  snap.y = Clamp(snap.y, min_y, max_y);
  snap.z = Clamp(snap.z, min_z, max_z);
  return snap;
}
