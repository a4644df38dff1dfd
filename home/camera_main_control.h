#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/statics.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <array>
#include <memory>

class AudioClip;

// The free camera of a home scene: with no cat selected, one finger turns it and two fingers move it
// forward and back inside the box of the scene and area. It also walks the camera through the bedroom door.
class CameraMainControl : public Behaviour {
 public:
  static inline StaticValue<Handle<CameraMainControl>> instance;

  Vector3 _begin_point;
  float roate_Speed = 0.9f;
  Vector2 oldPosition1, oldPosition2;
  Vector3 snap;
  float min_x = 0.0f, max_x = 0.0f, min_y = 0.0f, max_y = 0.0f, min_z = 0.0f, max_z = 0.0f;
  Vector3 _cameraToPoint;
  bool _camera_is_move = false;
  float moveSpeed = 100.0f;
  std::array<Vector3, 4> path{};
  Handle<Transform> _pos_AA, _pos_AB, _pos_AC;
  Handle<Transform> _pos_BA, _pos_BB, _pos_BC;
  int subWaypointID = 0;
  bool is_check_move = false;
  float rotateSpd = 0.01f;
  float moveSpeedB = 3.0f;
  Handle<GameObject> _door;
  std::shared_ptr<AudioClip> _door_open, _door_close;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void MoveToBedRoom();
  void MoveToIndoorRoom();
  // One step of the walk toward `point`; true when the camera is already there.
  bool MoveToPoint(const Vector3& point);
  bool GetIsCheckMove() const { return is_check_move; }
  void ChangeCameraToMove(const Vector3& position);
  // The mouse-wheel form of the two-finger move.
  void ZoomScreenEditor();
  void MoveEnd();

  void openDoorBedRoom();
  void openDoorIndoorRoom();
  void closeDoor();


 private:
  bool CheckCanTouch() const;
  void TouchBegin(const Vector3& position);
  void TouchMove(const Vector3& position);
  void TouchEnd() {}
  void RoationPet(const Vector3& position);
  void ZoomScreenPhone();
  static bool isEnlarge(Vector2 oP1, Vector2 oP2, Vector2 nP1, Vector2 nP2);
  void SetCameraBound();
  Vector3 ReturnCameraBound();
  void CheckCameraMove();
  void CheckMoveTo();
  void StartWalk(const Handle<Transform>& a, const Handle<Transform>& b, const Handle<Transform>& c);
  Routine WaitToOpenBedDoor();
  Routine WaitToOpenInDoor();
};
