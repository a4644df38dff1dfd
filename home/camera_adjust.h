#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

class Camera;

// Fits the camera on its object (and, if asked, a background's scale) to the screen's aspect ratio, once
// at start, against a portrait design size.
class CameraAdjust : public Behaviour {
 public:
  float width = 480.0f;
  float height = 800.0f;
  float rate1 = 1.0f;
  float rate2 = 0.0f;
  float startFOV = 60.0f;
  float minFOV = 40.0f;
  float maxFOV = 70.0f;
  bool IsSetBg = false;
  Handle<Transform> BgTrans;
  Vector3 BgScale = Vector3::one();

  void Start() override;

 private:
  Handle<Camera> CurrentCamera;
};
