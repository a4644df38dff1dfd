#pragma once

#include "screens/state_overlay.h"

// The overlay of the joystick walk. Its buttons come with the home screens; the behaviour states show and hide it.
class UIPanelHappState : public StateOverlay<UIPanelHappState> {};
