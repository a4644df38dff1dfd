#pragma once

#include "engine/math/color.h"
#include "minigames/jump/game_jump_manager.h"

#include <string>

class GameObject;

// Pieces the jump game's prefabs are made of. A plane is 3 units across (x), 2 deep (z) and 0.2 thick,
// its top 0.1 above its origin.
inline constexpr float kPlaneWidth = 3.0f;
inline constexpr float kPlaneDepth = 2.0f;
inline constexpr float kPlaneThickness = 0.2f;

// A plane of `type`: its renderer, kinematic body and controller on the root, and the collider child
// "Collider" tagged "Plane" that the landing ray hits.
GameObject* MakeJumpPlane(const std::string& name, PlaneType type, Color color);
// A character of the character screen, tinted through its renderer's material. Its name is authored as a
// person writes it; the character turns it to upper case, its key in the preferences.
GameObject* MakeJumpCharacter(const std::string& name, const std::string& characterName, int price, bool isFree);
