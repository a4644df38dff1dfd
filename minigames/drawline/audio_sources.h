#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

// A holder of audio sources that outlives scene loads; a later copy destroys its object.
class AudioSources : public Behaviour {
 public:
  static inline StaticValue<Handle<AudioSources>> instance{};

  void Awake() override;
};
