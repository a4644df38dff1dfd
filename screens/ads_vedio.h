#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/statics.h"

// The rewarded-video gift of a home scene. It opens no panel: `Show` only counts that the offer was asked for.
class AdsVedio : public Behaviour {
 public:
  static inline StaticValue<Handle<AdsVedio>> instace;

  int showCount = 0;

  void Awake() override { instace = Handle<AdsVedio>(this); }
  void Show() { ++showCount; }
};
