#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

class PetMove;

// A follow camera: every frame it eases a camera toward one object inside the box of the scene and area,
// and turns it toward another.
class PetCameraManager : public Behaviour {
 public:
  class CameraControl {
   public:
    Handle<Transform> camera;
    Handle<Transform> target_to_follow;
    Handle<Transform> target_to_lookat;
    float follow_smoothness = 3.33f;
    Vector3 snap;
    float min_x = 0.0f, max_x = 0.0f, min_y = 0.0f, max_y = 0.0f, min_z = 0.0f, max_z = 0.0f;

    // One follow step.
    void Update();

   private:
    void SetCameraBound();
    Vector3 ReturnCameraBound();
  };

  Handle<PetMove> airplane;
  Vector3 device_default_rotation;
  CameraControl camera_control;

  void Awake() override;
  void Update() override;

  void ResetDeviceDefaultRotation();
};
