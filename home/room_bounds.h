#pragma once

#include "engine/scene/scene_manager.h"

#include <string>

namespace room_bounds {

// True while the active scene's name contains `name` ("InDoorScene" matches "InDoor").
inline bool ActiveSceneHas(const std::string& name) {
  return SceneManager::GetActiveScene().name.find(name) != std::string::npos;
}

// At or below the minimum becomes the minimum; then at or above the maximum becomes the maximum, so a box
// whose minimum lies above its maximum pins the value at the maximum.
inline float Clamp(float v, float lo, float hi) {
  if (v <= lo) v = lo;
  if (v >= hi) v = hi;
  return v;
}

}  // namespace room_bounds
