#pragma once

#include "engine/core/behaviour.h"

// Does nothing.
class PetOutDoorAI : public Behaviour {};
