#pragma once

#include "screens/state_overlay.h"

// The overlay of the joystick walk; the behaviour states show and hide it. Its buttons (no click sound)
// return the cat to its default state, or reload the scene.
class UIPanelHappState : public StateOverlay<UIPanelHappState> {
 public:
  // The display and the needs panel come back before the cat returns to its default state.
  void ClosePanel();
  // Reloads the active scene with the top banner hidden.
  void ResetPosition();
};
