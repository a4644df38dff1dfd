/*
 * Moves the home camera in one of three ways, chosen each frame in Update: the scripted walk
 * through the door, touch control, or a glide to a given point beside the selected cat. Touch zoom
 * and the glide write their wanted position to snap, have ReturnCameraBound clamp it, and then
 * move the transform. The walk follows path directly and is not clamped. A walk is prepared first
 * and starts moving when a coroutine sets is_check_move.
 */
#include "home/camera_main_control.h"
#include "home/room_bounds.h"

#include "core/gamedata_value.h"
#include "core/pet_state.h"
#include "core/pet_status_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "home/door_swing.h"
#include "screens/ui_controller.h"

#include <algorithm>

namespace {

using room_bounds::ActiveSceneHas;
using room_bounds::Clamp;

GameObject* SelectedCat() {
  PetStatusController* pets = PetStatusController::GetSingleton();
  return pets ? pets->GetCurrentPet() : nullptr;
}

}  // namespace

void CameraMainControl::Awake() { instance = Handle<CameraMainControl>(this); }

// The position comes from snap, not from where the transform stands, so the camera returns to its
// last clamped place.
void CameraMainControl::OnEnable() { transform()->SetPosition(ReturnCameraBound()); }

void CameraMainControl::Update() {
  // A walk takes the whole frame: touches and the glide wait until it ends.
  if (is_check_move) {
    CheckMoveTo();
    return;
  }
  if (CheckCanTouch()) {
    const Touch touch = Input::GetTouch(0);
    const Vector3 position(touch.position.x, touch.position.y, 0.0f);
    if (touch.phase == TouchPhase::Began) TouchBegin(position);
    else if (touch.phase == TouchPhase::Moved) TouchMove(position);
  }
  if (_camera_is_move) CheckCameraMove();
}

// Touch needs no selected cat while the glide needs one, so the two do not compete for the camera.
bool CameraMainControl::CheckCanTouch() const {
  return Input::touchCount() > 0 && !UIController::IsMouseOverUI() && SelectedCat() == nullptr;
}

void CameraMainControl::TouchBegin(const Vector3& position) { _begin_point = position; }

void CameraMainControl::TouchMove(const Vector3& position) {
  if (Input::touchCount() > 1) ZoomScreenPhone();
  else RoationPet(position);
}

void CameraMainControl::RoationPet(const Vector3& position) {
  // A dead zone of 5 around the point where the finger went down keeps a slightly shaky tap from
  // turning the camera.
  if (Vector3::Distance(_begin_point, position) <= 5.0f) return;
  const float ax = Input::GetAxis("Mouse X");
  const float ay = Input::GetAxis("Mouse Y");
  Transform* t = transform();
  t->Rotate(Vector3(ay * roate_Speed, -(ax * roate_Speed), 0.0f));
  // Turning about two local axes builds up roll, so the rotation is rebuilt with z at 0.
  Vector3 e = t->eulerAngles();
  t->SetRotation(Quaternion::Euler(e.x, e.y, 0.0f));
  e = t->eulerAngles();
  // Angles run from 0 to 360, so the allowed pitch of -15 to 45 appears as two ranges, below 45
  // and above 345. A pitch of 50 goes back to 45 and one of 340 to 345.
  if (e.x >= 45.0f && e.x <= 345.0f) {
    e.x = e.x < 180.0f ? 45.0f : 345.0f;
    t->SetRotation(Quaternion::Euler(e.x, e.y, 0.0f));
  }
}

void CameraMainControl::ZoomScreenPhone() {
  const Touch first = Input::GetTouch(0);
  const Touch second = Input::GetTouch(1);
  if (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved) return;
  const Vector2 p1 = first.position;
  const Vector2 p2 = second.position;
  Transform* t = transform();
  const Vector3 step = t->forward() * Time::deltaTime() * 10.0f;
  // Widening fingers move the camera forward, otherwise it moves back, by 10 units per second.
  // snap must be set before the next call, which clamps that field in place.
  snap = isEnlarge(oldPosition1, oldPosition2, p1, p2) ? t->position() + step : t->position() - step;
  snap = ReturnCameraBound();
  t->SetPosition(snap);
  // Kept for the next call, which tells the direction by comparing the finger gaps.
  oldPosition1 = p1;
  oldPosition2 = p2;
}

bool CameraMainControl::isEnlarge(Vector2 oP1, Vector2 oP2, Vector2 nP1, Vector2 nP2) {
  return Vector2::Distance(nP1, nP2) > Vector2::Distance(oP1, oP2);
}

void CameraMainControl::ZoomScreenEditor() {
  const float wheel = Input::GetAxis("Mouse ScrollWheel");
  Transform* t = transform();
  const Vector3 step = t->forward() * Time::deltaTime() * 10.0f;
  if (wheel > 0.0f) snap = t->position() - step;
  else if (wheel < 0.0f) snap = t->position() + step;
  else return;
  snap = ReturnCameraBound();
  t->SetPosition(snap);
}

// Without a pet controller the previous limits stay in force.
void CameraMainControl::SetCameraBound() {
  if (ActiveSceneHas(GamedataValue::Scene_Name_Indoor)) {
    PetStatusController* pets = PetStatusController::GetSingleton();
    if (!pets) return;
    switch (pets->_currentIndoorStatue) {
      case PetStatusController::EnumIndoorStatus::Indoor:
        min_x = -6.8f, max_x = 6.8f, min_y = 2.5f, max_y = 4.0f, min_z = -5.0f, max_z = 5.0f;
        break;
      case PetStatusController::EnumIndoorStatus::BedRoom:
        min_x = 7.6f, max_x = 18.5f, min_y = 2.5f, max_y = 4.0f, min_z = -7.0f, max_z = 0.11f;
        break;
    }
  } else if (ActiveSceneHas(GamedataValue::Scene_Name_Outoor)) {
    // Outdoors only the height is limited; ReturnCameraBound leaves x and z alone there.
    min_y = 2.0f;
    max_y = 10.0f;
  }
}

// The limits are refreshed on every call, so a change of area takes effect at the next clamp. The
// two indoor boxes do not overlap: a camera at x 5 is put at 7.6 once the area is BedRoom. In
// other scenes snap comes back unchanged.
Vector3 CameraMainControl::ReturnCameraBound() {
  SetCameraBound();
  if (ActiveSceneHas(GamedataValue::Scene_Name_Indoor)) {
    snap.x = Clamp(snap.x, min_x, max_x);
    snap.y = Clamp(snap.y, min_y, max_y);
    snap.z = Clamp(snap.z, min_z, max_z);
  } else if (ActiveSceneHas(GamedataValue::Scene_Name_Outoor)) {
    snap.y = Clamp(snap.y, min_y, max_y);
  }
  return snap;
}

void CameraMainControl::ChangeCameraToMove(const Vector3& position) {
  _cameraToPoint = position;
  _camera_is_move = true;
}

void CameraMainControl::CheckCameraMove() {
  GameObject* cat = SelectedCat();
  PetState* state = cat ? cat->GetComponent<PetState>() : nullptr;
  // The glide is dropped as soon as the cat is deselected or becomes HAPPY.
  if (!cat || (state && state->_CurrentStatus == PetState::EnumStatus::HAPPY)) {
    _camera_is_move = false;
    return;
  }
  Transform* t = transform();
  const Vector3 to = _cameraToPoint - t->position();
  const float d = to.magnitude();
  if (d < 0.005f) {
    _camera_is_move = false;
    return;
  }
  // The step is capped at the remaining distance so the camera cannot overshoot and swing around
  // the point. With a fixed step of 0.02 s, the default speed gives up to 2 units per frame.
  snap = t->position() + to.normalized() * std::min(d, moveSpeed * Time::fixedDeltaTime());
  snap = ReturnCameraBound();
  t->SetPosition(snap);
  if (Animator* animator = cat->GetComponentInChildren<Animator>()) t->LookAt(animator->transform());
}

// The door starts to open at once, while the walk waits 1.5 seconds for it.
void CameraMainControl::MoveToBedRoom() {
  StartWalk(_pos_AA, _pos_AB, _pos_AC);
  StartCoroutine(WaitToOpenBedDoor());
  openDoorBedRoom();
}

void CameraMainControl::MoveToIndoorRoom() {
  StartWalk(_pos_BA, _pos_BB, _pos_BC);
  StartCoroutine(WaitToOpenInDoor());
  openDoorIndoorRoom();
}

void CameraMainControl::StartWalk(const Handle<Transform>& a, const Handle<Transform>& b,
                                  const Handle<Transform>& c) {
  // The tap position is the first waypoint, so a camera that was moved during the wait first goes
  // back to it.
  path[0] = transform()->position();
  const Handle<Transform>* points[] = {&a, &b, &c};
  // A missing waypoint stands at the camera's position at the tap.
  for (int i = 0; i < 3; ++i) path[static_cast<std::size_t>(i) + 1] = *points[i] ? (*points[i])->position() : path[0];
  subWaypointID = 0;
}

Routine CameraMainControl::WaitToOpenBedDoor() {
  co_await WaitForSeconds{1.5f};
  is_check_move = true;
}

Routine CameraMainControl::WaitToOpenInDoor() {
  co_await WaitForSeconds{1.5f};
  is_check_move = true;
}

// Handles one waypoint per frame. Arrival is noticed on the call after the landing step, and
// passing the last point ends the walk and shuts the door.
void CameraMainControl::CheckMoveTo() {
  if (!MoveToPoint(path[static_cast<std::size_t>(subWaypointID)])) return;
  ++subWaypointID;
  if (subWaypointID >= static_cast<int>(path.size())) {
    is_check_move = false;
    subWaypointID = 0;
    closeDoor();
  }
}

bool CameraMainControl::MoveToPoint(const Vector3& point) {
  Transform* t = transform();
  const Vector3 to = point - t->position();
  const float d = to.magnitude();
  if (d < 0.005f) return true;
  if (moveSpeedB > 0.0f) {
    t->SetRotation(Quaternion::Slerp(t->rotation(), Quaternion::LookRotation(to, Vector3::up()),
                                     rotateSpd * Time::deltaTime() * 10.0f));
  }
  // At the default speed and a fixed step of 0.02 s this is 0.6 units per frame.
  const float step = moveSpeedB * Time::fixedDeltaTime() * 10.0f;
  if (d <= step) t->SetPosition(point);  // the last step lands on the point exactly
  else t->Translate(to.normalized() * step, false);
  return false;
}

// Ends a walk early; subWaypointID may stay midway because StartWalk resets it.
void CameraMainControl::MoveEnd() {
  is_check_move = false;
  closeDoor();
}

void CameraMainControl::openDoorBedRoom() { SwingDoor(_door.get(), kDoorOpenBedRoomYaw, _door_open); }
void CameraMainControl::openDoorIndoorRoom() { SwingDoor(_door.get(), kDoorOpenIndoorYaw, _door_open); }
void CameraMainControl::closeDoor() { SwingDoor(_door.get(), kDoorClosedYaw, _door_close); }
