/*
 * Turns the clock hands to the device's time whenever a second of frame time has added up.
 */
#include "home/clock_control.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/time/device_clock.h"
#include "engine/time/time.h"

void ClockControl::Update() {
  time_add += Time::deltaTime();
  if (time_add < 1.0f) return;
  time_add = 0.0f;
  const DateTime now = DeviceClock::Now();
  // 15 becomes 3; 0 and 12 give the same angle after wrapping.
  hour = now.hour > 12 ? now.hour - 12 : now.hour;
  minute = now.minute;
  second = now.second;
  Pose(hour_obj.get(), hour, 30.0f);
  Pose(miute_obj.get(), minute, 6.0f);
  Pose(sceond_obj.get(), second, 6.0f);
}

void ClockControl::Pose(GameObject* hand, int steps, float degreesPerStep) {
  if (!hand) return;
  // Hour 3 gives 270 - 90 = 180; hour 10 gives -30, wrapped to 330.
  snap_pos = Vector3(Mathf::Repeat(270.0f - degreesPerStep * static_cast<float>(steps), 360.0f), -90.0f, -90.0f);
  hand->transform()->SetRotation(Quaternion::Euler(snap_pos));
}
