#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

class NavMeshAgent;

// Joystick walking of the selected cat: the stick's sideways part turns the cat, its forward or backward
// part moves it through the navigation agent beside this component, and every frame of walking raises the
// selected cat's happiness by the frame time.
class PetMove : public Behaviour {
 public:
  // The movement worker, set up at start (until then it has no owner and does nothing).
  class UnderTheHood {
   public:
    PetMove* airplane = nullptr;
    Handle<Transform> navigator;
    Handle<NavMeshAgent> _nav_meshagent;
    Vector3 rotation_euler;
    bool is_run = false;
    bool is_walk = false;
    Vector3 snap_pos;

    // The stick (X, Y) as (-X, Y, Y) over the length of (X, Y, Y); zero at rest.
    static Vector3 GetAccel();
    void Step();
  };

  float thrust = 11.0f;
  float turn_rate = 60.0f;
  float velocity = 0.0f;
  UnderTheHood under_the_hood;
  Vector3 _lookat_pos;
  bool Is_can_look = false;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  bool GetIsRun() const { return under_the_hood.is_run; }
  bool GetIsWalk() const { return under_the_hood.is_walk; }
  // The stick's sideways part, positive to the right, and its forward part, both normalised.
  static float GetAxisX() { return -UnderTheHood::GetAccel().x; }
  static float GetAxisY() { return UnderTheHood::GetAccel().z; }
  void SetPetLookAt(const Vector3& position);
};
