/*
 * Schedules the removal once, in Start, with the delay held in time.
 */
#include "minigames/drawline/destroy.h"

#include "engine/core/game_object.h"

void Destroy::Start() { Object::Destroy(gameObject(), time); }
