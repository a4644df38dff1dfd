#pragma once

#include "engine/core/behaviour.h"

#include <string>

// A canvas slider showing the volume of one source of a named holder object.
class AudioSourceSlider : public Behaviour {
 public:
  std::string audioSourceHolderName;
  int audioSourceIndex = 0;

  void Start() override;
};
