#pragma once

#include "screens/state_overlay.h"

// The overlay of the joystick walk, without buttons: the behaviour states show and hide it.
class UIPanelHappState : public StateOverlay<UIPanelHappState> {};
