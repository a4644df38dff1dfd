#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <string>

class Animator;

// A bird bobbing on three sine waves; at each return of its animator to "NewAnim" it picks the next "AnimNum".
class Bird : public Behaviour {
 public:
  int animCount = 2;
  float speedX = 0.0f, speedY = 0.0f, speedZ = 0.0f;  // degrees a second
  float amplitudeX = 0.0f, amplitudeY = 0.0f, amplitudeZ = 0.0f;

  void Start() override;
  void OnAnimatorMove() override;

 private:
  Vector3 Offset() const;
  Handle<Animator> anim_;
  bool canChangeAnim_ = false;
  float angleX_ = 0.0f, angleY_ = 0.0f, angleZ_ = 0.0f;
  Vector3 lastPosition_;
};

// A flock of birds about its position, bobbing up and down at each fixed step.
class Swarm : public Behaviour {
 public:
  Prefab bird;
  int birdsCount = 0;
  float swarmRadius = 0.0f, birdsDistance = 1.0f, amplitude = 0.0f, speed = 0.0f;

  void Start() override;
  void FixedUpdate() override;

 private:
  Vector3 Offset() const;
  float angle_ = 0.0f;
  Vector3 lastPosition_;
};

// Turns about its y axis, carrying the swarms under it round.
class SwarmCenter : public Behaviour {
 public:
  float speed = 0.0f;
  void Start() override;
  void Update() override;
};

// Pans its object by the named axes within bounds, a step per frame.
class CameraBehaviors : public Behaviour {
 public:
  float maxSpeed = 1.0f;
  float breakSpeed = 0.1f;
  float BoundTop = 0.0f, BoundBottom = 0.0f, BoundLeft = 0.0f, BoundRight = 0.0f;
  bool InvertX = false, InvertZ = false;

  void Update() override;

 private:
  float dest_speedX = 0.0f, dest_speedZ = 0.0f, speedX = 0.0f, speedZ = 0.0f;
};

// Scrolls a material's texture offsets by a rate after every frame.
class ScrollingUVs : public Behaviour {
 public:
  int materialIndex = 0;
  Vector2 uvAnimationRate{1.0f, 0.0f};
  std::string textureName = "_MainTex";
  bool ScrollBump = true;
  std::string bumpName = "_BumpMap";

  Vector2 uvOffset() const { return uvOffset_; }
  void LateUpdate() override;

 private:
  Vector2 uvOffset_;
};
