#pragma once

#include "engine/math/vector3.h"

#include <string>

class GameObject;
class Transform;

// Pieces the car road's prefabs are made of. A road piece is `kRoadSize` square, centred on its origin.
inline constexpr float kRoadSize = 2.0f;

// A thin crash trigger along one outer edge of a piece: a car touching it dies.
void AddCrashEdge(Transform* piece, const std::string& name, Vector3 center, Vector3 size);
// A road piece: a renderer and removal once it lies 10 units behind the camera.
GameObject* MakeRoadPiece(const std::string& name);
// A side decoration of a random turn, size and colour.
GameObject* MakeDecoration(const std::string& name, float rotationX);
