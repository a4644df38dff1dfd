#pragma once

#include "engine/core/behaviour.h"

// The selected cat's touch reactions. They come with the home rooms; the behaviour states switch the
// component on and off.
class PetTouch : public Behaviour {};
