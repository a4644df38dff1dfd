#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"

class GameJumpManager;
class GameObject;

// One row of the jump game: a lane whose planes slide along planeMoveDirection at the row's own speed.
// Faster rows make planes more often.
class SpawnerController : public Behaviour {
 public:
  int initialPlanes = 7;
  Vector3 planeMoveDirection;
  bool stopRandom = true;
  float planeSpeed = 0.0f;
  Handle<GameObject> gameManagerObj;
  Handle<GameJumpManager> gameManager;
  float waitTime = 0.0f;

  void Start() override;

  // Starts the row at a speed drawn from the manager's range.
  void GetStarted();
  // Starts the row at `speed`: its plane interval follows from where the speed lies in the range.
  void StartAtSpeed(float speed);
  Routine SpawnPlanes(int n);
  void SpawnNewPlane(Vector3 position);
};
