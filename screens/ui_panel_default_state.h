#pragma once

#include "screens/state_overlay.h"

// The overlay of the selected cat's default state (talk-back, touch reactions), without buttons: the behaviour
// states show and hide it.
class UIPanelDefaultState : public StateOverlay<UIPanelDefaultState> {};
