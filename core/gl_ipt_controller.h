#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/statics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/ray.h"

class Camera;
class PetState;

// Hands the touches that land on the room's lamp and gift box to those props. Touches meant for the 2D
// widgets (over a widget, or whose ray from the widget camera meets something within one unit) reach no prop.
class GLIptController : public Behaviour {
 public:
  Handle<PetState> _current_pet;
  Handle<Camera> _uiCamera;
  static inline StaticValue<Handle<GLIptController>> instance;
  Ray m_ray;
  Ray m_rayUI;
  RaycastHit m_hit;

  void Awake() override;
  void Update() override;

  void ProcessInput();
  void SetCueentPet(PetState* pet);
  void CleanCurrentPet() { _current_pet.reset(); }
  void ResetCharaterAction() {}
};
