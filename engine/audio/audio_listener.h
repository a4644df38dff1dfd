#pragma once

#include "engine/core/behaviour.h"

// The ears of the scene. The volume is global: it applies whether or not a listener component exists,
// and it survives scene loads (it resets with the process state).
class AudioListener : public Behaviour {
 public:
  static float volume();
  // Clamped to 0..1.
  static void SetVolume(float volume);
};
