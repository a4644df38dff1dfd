#pragma once

#include "engine/core/behaviour.h"

#include <vector>

// A sample-rate changer nothing in the game uses.
class GLSoundChanger : public Behaviour {
 public:
  // Keeps four samples of every five, in place, and returns how many are kept; played at the same rate the
  // sound is shorter and higher. The frequency plays no part.
  static int ChangeVoice(std::vector<float>& d, int frequency);
};
