#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

// The wall clock: once a second its three hands take the device's local time (the hour hand moves on the
// full hour only).
class ClockControl : public Behaviour {
 public:
  Handle<GameObject> hour_obj;
  Handle<GameObject> miute_obj;
  Handle<GameObject> sceond_obj;
  int hour = 0;
  int minute = 0;
  int second = 0;
  float time_add = 0.0f;
  Vector3 snap_pos;

  void Update() override;

 private:
  void Pose(GameObject* hand, int steps, float degreesPerStep);
};
