#pragma once

class GameObject;

enum class PrimitiveType { Plane };

// A built-in shape with a renderer and a collider. The plane is 10 x 10 units on the x-z plane of its
// object, facing +y, with a material of the shader "Standard" and a flat box collider.
GameObject* CreatePrimitive(PrimitiveType type);
