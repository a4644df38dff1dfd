#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/statics.h"
#include "engine/math/vector3.h"

#include <vector>

class GameObject;
class PlayerController;
class Transform;
class UIManager;

enum class GameEvent { Start = 0, Paused = 1, GameOver = 2 };
enum class PlaneType { One = 0, Two = 1, Three = 2 };

// The jump game's world: makes the rows ahead of the player as it jumps, retires those behind it, and
// ends the game when the player falls or leaves the view. Idle rows and planes wait in pools that
// outlive the scene; each scene start empties them.
class GameJumpManager : public Behaviour {
 public:
  static inline StaticValue<Event<GameEvent>> NewGameEvent;
  static inline StaticValue<std::vector<Handle<GameObject>>> freePlanes;
  static inline StaticValue<std::vector<Handle<GameObject>>> freeSpawners;
  static inline StaticValue<int> maxFreeSpawners{10};
  static inline StaticValue<int> maxFreePlanes{20};

  Handle<PlayerController> playerController;
  Prefab spawner;
  Handle<UIManager> uiManager;
  Prefab gold;
  Handle<Transform> firstPlane;
  std::vector<Prefab> planes;
  float jumpDistance = 3.0f;
  float maxSpeedOfPlane = 6.0f;
  float minSpeedOfPlane = 4.0f;
  float maxPlaneSpawningInterval = 1.3f;
  float minPlaneSpawningInterval = 0.95f;
  float goldFrequency = 0.0f;
  int initialRows = 3;
  float leftSpawnerX = 20.0f;
  float rightSpawnerX = -30.0f;
  int disappearZ = -20;
  bool reuseObjects = false;
  bool gameOver = false;
  bool freezeAllMovement = false;
  bool playerBecameInvisible = false;
  bool playerHasFallen = false;
  std::vector<Handle<GameObject>> leftSpawnerList;
  std::vector<Handle<GameObject>> rightSpawnerList;
  Vector3 randomLeftPosition;
  Vector3 randomRightPosition;
  int leftCount = 0;
  int rightCount = 0;
  bool check = false;

  void Start() override;
  void Update() override;

  enum class Side { Left, Right };
  void CreateSpawner(Side side);
  Routine MoveRowBack(Handle<GameObject> row);
  Routine CRStartGame(int rows);
  Routine CRGameOver();
  void SetGameOver();

  // The last idle row, skipping entries that are gone; null when none is left.
  static GameObject* TakeFreeSpawner();
  // A uniformly chosen idle plane, skipping entries that are gone; null when none is left.
  static GameObject* TakeFreePlane();

 private:
  void RetireRow(std::vector<Handle<GameObject>>& list, int& counter);
};
