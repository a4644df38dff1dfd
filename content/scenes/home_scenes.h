#pragma once

#include "core/cat_names.h"

// Registers the first scene (the loading screen) and the four home scenes, in the build's order.
void RegisterHomeScenes();

// The managers a normal start makes in the first scene and keeps across scene loads: progress and the
// advertising gateway. For a start in another scene.
void MakePersistentManagers();
