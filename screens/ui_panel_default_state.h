#pragma once

#include "screens/state_overlay.h"

// The overlay of the selected cat's default state (talk-back, touch reactions); the behaviour states show
// and hide it. Its close button lets the cat go.
class UIPanelDefaultState : public StateOverlay<UIPanelDefaultState> {
 public:
  // No click sound.
  void ClosePanel();
};
