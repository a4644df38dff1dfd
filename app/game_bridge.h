#pragma once

#include <string>

// What the runner needs of the game itself.

// `status`: "status scene=NAME selected=NAME state=STATE coins=N level=N exp=X".
std::string GameStatusLine();
// The persistent managers a normal start creates in the first scene, for a start in another scene.
void CreatePersistentManagers();
