#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/statics.h"
#include "engine/math/vector3.h"

#include <memory>

class Collider;

// A falling power-up that only the object named "Paddle" picks up; it keeps falling after the pickup.
class PowerUpBase : public Behaviour {
 public:
  float DropSpeed = 5.0f;  // units a second along -z
  std::shared_ptr<AudioClip> Sound;

  void Start() override;
  void Update() override { Step(); }
  void OnTriggerEnter(Collider* other) override;

 protected:
  // The per-frame step: the fall.
  virtual void Step();
  virtual void OnPickup() {}

 private:
  Routine Pickup(Handle<Collider> other);
};

// Grows or shrinks the paddle, never below MinimalPaddleSize.
class ChangeSize : public PowerUpBase {
 public:
  Vector3 SizeIncrease;
  Vector3 MinimalPaddleSize{0.4f, 1.0f, 0.4f};

 protected:
  void OnPickup() override;
};

// Slow motion: the time scale eases to WantedTimeScale, holds, and eases back, timed in real time. One effect
// at a time across all of them.
class ChangeSpeed : public PowerUpBase {
 public:
  static inline StaticValue<bool> IsEffectAlreadyInProgress{false};
  float WantedTimeScale = 0.5f;
  float EffectLength = 2.0f;
  AnimationCurve BeginCurve = AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
  float BeginLength = 0.8f;
  AnimationCurve EndCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  float EndLength = 0.4f;

 protected:
  void Step() override;
  void OnPickup() override;

 private:
  Routine Effect();
  float deltaTime_ = 0.0f;
  float previousTime_ = 0.0f;
};

// Launches a new ball from the power-up toward the pointer.
class ExtraBall : public PowerUpBase {
 public:
  Prefab BallPrefab;

 protected:
  void OnPickup() override;
};
