#pragma once

#include "engine/core/behaviour.h"

// Marks the guitar game's camera.
class GameCamera : public Behaviour {};
