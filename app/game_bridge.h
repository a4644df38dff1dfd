#pragma once

#include <string>

// What the runner needs of the game itself.

// `status`: "status scene=NAME selected=NAME state=STATE coins=N level=N exp=X needs=M,E,S,H" (the selected
// cat's mood, eat, sleep and happiness needs; needs=none without one).
std::string GameStatusLine();
// The persistent managers a normal start creates in the first scene, for a start in another scene.
void CreatePersistentManagers();
