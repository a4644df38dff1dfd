/*
 * Feeds one lane with moving planes, reusing freed ones before making new ones. Start finds the
 * manager by tag, GetStarted draws a speed, StartAtSpeed derives the interval from it, and the
 * SpawnPlanes routine fills the lane and then keeps adding planes until stopRandom is set or the
 * manager is gone.
 */
#include "minigames/jump/spawner_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/random/random.h"
#include "engine/time/time.h"
#include "minigames/jump/game_jump_manager.h"
#include "minigames/jump/plane_controller.h"

void SpawnerController::Start() {
  if (GameObject* go = GameObject::FindWithTag("GameManager")) {
    gameManagerObj = go;
    gameManager = go->GetComponent<GameJumpManager>();
  }
  GetStarted();
}

void SpawnerController::GetStarted() {
  if (GameJumpManager* manager = gameManager.get())
    StartAtSpeed(Random::Range(manager->minSpeedOfPlane, manager->maxSpeedOfPlane));
}

void SpawnerController::StartAtSpeed(float speed) {
  GameJumpManager* manager = gameManager.get();
  if (!manager) return;
  // Must be cleared before the routine starts, or its loop would end at once.
  stopRandom = false;
  planeSpeed = speed;
  const float span = manager->maxSpeedOfPlane - manager->minSpeedOfPlane;
  // Position of the speed in its range, 0 when the range is empty. With speeds 2 to 6 and
  // intervals 1 to 3, speed 5 gives 0.75 and a wait of 3 - 2 * 0.75 = 1.5.
  const float a = span > 0.0f ? (planeSpeed - manager->minSpeedOfPlane) / span : 0.0f;
  waitTime = manager->maxPlaneSpawningInterval +
             (manager->minPlaneSpawningInterval - manager->maxPlaneSpawningInterval) * a;
  StartCoroutine(SpawnPlanes(initialPlanes));
}

Routine SpawnerController::SpawnPlanes(int n) {
  // The distance a plane covers in one interval, so the initial planes stand as far apart as later
  // ones will.
  const float d = planeSpeed * waitTime;
  Vector3 at = transform()->position();
  for (int i = 0; i < n; ++i) {
    at += planeMoveDirection * d;
    SpawnNewPlane(at);
  }
  while (!stopRandom) {
    GameJumpManager* manager = gameManager.get();
    if (!manager) co_return;
    if (manager->freezeAllMovement) {
      co_await nullptr;
      continue;
    }
    SpawnNewPlane(transform()->position());
    float waited = 0.0f;
    // Counts only unfrozen time, so a freeze does not use up the interval. The manager is fetched
    // again after each frame because it may have gone meanwhile.
    while (waited < waitTime) {
      co_await nullptr;
      manager = gameManager.get();
      if (!manager) co_return;
      if (!manager->freezeAllMovement) waited += Time::deltaTime();
    }
  }
}

void SpawnerController::SpawnNewPlane(Vector3 position) {
  GameJumpManager* manager = gameManager.get();
  if (!manager) return;
  GameObject* plane = GameJumpManager::TakeFreePlane();
  const bool reused = plane != nullptr;
  if (!plane) {
    if (manager->planes.empty()) return;
    const int pick = Random::Range(0, static_cast<int>(manager->planes.size()));
    plane = Instantiate(manager->planes[static_cast<std::size_t>(pick)], Vector3::zero(), Quaternion::identity(),
                        nullptr);
    if (!plane) return;
  }
  plane->transform()->SetPosition(position);
  plane->transform()->SetParent(transform(), true);
  auto* controller = plane->GetComponent<PlaneController>();
  if (controller) {
    controller->dir = planeMoveDirection;
    controller->speed = planeSpeed;
  }
  // A reused plane is switched on and started only after its place, direction and speed are set.
  if (reused) {
    plane->SetActive(true);
    if (controller) controller->GetStarted();
  }
}
