#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"

class Camera;
class GameObject;

// Turns the pointer into widget events. Sits on an object tagged "UICamera" that also carries a
// Camera (usually orthographic). Each frame, touch 0 (or mouse button 0) pressing on a widget
// presses it, lifting releases the widget that was pressed, and lifting over that same widget
// clicks it. Press and click go to the hit object's UIButtons (enabled ones, isEnabled) and to
// every enabled behaviour on it whose class registers "OnPress" / "OnClick" (called with no
// argument). A cancelled touch releases without a click. However many UI cameras there are,
// the pointer is handled once per frame, before other scripts' Update.
class UICamera : public Behaviour {
 public:
  static constexpr int kUILayer = 5;
  static constexpr int ExecutionOrder = -1000;

  // Casts through a screen point from every enabled UICamera whose enabled Camera's rect holds the
  // point, against colliders on the UI layer, within the camera's clip range. The nearest hit wins;
  // between hits at the same distance, the widget of higher depth.
  static bool Raycast(Vector3 screenPos, RaycastHit& hit);

  // What the pointer is over this frame (null when nothing): the pointer-over-UI test.
  static GameObject* hoveredObject();
  // The object pressed and not yet released, or null.
  static GameObject* pressedObject();
  // The pointer's hit this frame; an empty collider when it is over nothing.
  static RaycastHit lastHit();

  Camera* cachedCamera() const;

  void Awake() override;
  void Update() override;
};
