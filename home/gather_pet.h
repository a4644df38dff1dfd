#pragma once

#include "engine/core/behaviour.h"

#include <memory>

class AudioClip;

// The yard's call object: a tap on it calls every free cat to the gathering area and plays the call.
class GatherPet : public Behaviour {
 public:
  std::shared_ptr<AudioClip> _clip;

  void Update() override;
};
