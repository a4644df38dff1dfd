#pragma once

#include "engine/core/behaviour.h"
#include "engine/platform/screen.h"

// Turns the screen to `_OrientationTarget` while it exists and back to what it found when it goes.
class PhoneOrientChanger : public Behaviour {
 public:
  ScreenOrientation _OrientationTarget = ScreenOrientation::LandscapeLeft;
  ScreenOrientation _OrientationSaved = ScreenOrientation::Portrait;

  void Awake() override;
  void OnDestroy() override;
};
