#pragma once

#include "engine/math/vector3.h"

#include <memory>
#include <string>

class GameObject;
class PhysicMaterial;

// The breakout field seen from above: x to the right, z up the screen, everything on the plane y = 0.
inline constexpr int kBreakoutBackdropLayer = 8;
inline constexpr float kBreakoutCameraSize = 37.5f;  // half the view's height: the field fits a 3:5 screen

// The ball's surface: it comes off every contact as fast as it went in, and nothing slows it.
std::shared_ptr<PhysicMaterial> BreakoutBallMaterial();
// A box the ball bounces off: a collider of `size` and a renderer whose bounds are that box.
GameObject* MakeBreakoutBox(const std::string& name, Vector3 size);
// A block 3 x 1 x 1.5 with its "Woggle" of 0.5 s and a hit sound, falling after its hit.
GameObject* MakeBreakoutBlock(const std::string& name);
// A falling power-up of component T: a trigger, a renderer and an audio source with the pickup sound.
template <class T>
T* MakeBreakoutPowerUp(const std::string& name);
