#pragma once

#include "engine/math/vector3.h"

#include <string>

class GameObject;
class PetData;

// Builds one cat of the household: the root named after the cat ("CatAA".."CatGC") with its data, state and
// wandering behaviour, a model child "<name>_P_Cat" that carries the tap target, and its face.
PetData* BuildCat(const std::string& name, const Vector3& position);
