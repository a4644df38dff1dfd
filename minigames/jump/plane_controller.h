#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "minigames/jump/game_jump_manager.h"

class GameObject;
class Rigidbody;

// A plane of a row: slides with the row's speed, is freed once it leaves the lane or the view, and dips
// under the player that lands on it.
class PlaneController : public Behaviour {
 public:
  PlaneType type = PlaneType::One;
  float speed = 0.0f;
  Vector3 dir;
  bool stopMoving = true;
  Handle<Rigidbody> rigidBody;
  Handle<GameObject> player;
  Handle<GameObject> gameManagerObj;
  Handle<GameJumpManager> gameManager;
  bool isBounce = false;
  float bounceTime = 0.07f;
  float bounceLength = 0.2f;

  void Start() override;
  void Update() override;
  void OnBecameInvisible() override;
  void OnCollisionEnter(const Collision& collision) override;

  void GetStarted();
  // Deactivates the plane and pools it; a plane already pooled stays pooled once, and one the full pool
  // has no room for goes 0.2 s later.
  void BecomeFreePlane();
  void Bounce();
  Routine PlaneBounce();
};
