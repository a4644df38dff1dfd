#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

struct Collision;

// A block: a ball leaving it scores it (with the combo), wobbles it, and then it falls away or vanishes;
// once no camera sees it, it counts as destroyed.
class Block : public Behaviour {
 public:
  bool FallDown = true;
  bool BlockIsDestroyed = false;

  Vector3 velocity() const { return velocity_; }

  void Update() override;
  void OnCollisionExit(const Collision& collision) override;
  void OnBecameInvisible() override;

 private:
  Routine Hit(Vector3 relativeVelocity);

  Vector3 velocity_;
};

// Sits on a collider of the scene with a particle system: every contact bursts particles and resets the combo.
class EmitParticlesOnHit : public Behaviour {
 public:
  int NumberOfParticles = 30;
  void OnCollisionEnter(const Collision& collision) override;
};
