#pragma once

#include "engine/core/behaviour.h"

// An empty marker component without behaviour.
class MissionCreator : public Behaviour {};
