/*
 * Drives a round from loading to game over. Start empties the pools and runs CRStartGame, which
 * lays the first rows and then raises the Start event. From there Update watches the player's
 * isTouched: a new jump adds a row ahead and, from the third on, retires one behind, which
 * MoveRowBack slides away and pools or destroys. The playerHasFallen and playerBecameInvisible
 * flags lead to CRGameOver.
 */
#include "minigames/jump/game_jump_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/random/random.h"
#include "engine/time/time.h"
#include "minigames/jump/plane_controller.h"
#include "minigames/jump/player_controller.h"
#include "minigames/jump/score_manager.h"
#include "minigames/jump/sound_manager.h"
#include "minigames/jump/spawner_controller.h"
#include "minigames/jump/ui_manager.h"

#include <algorithm>

namespace {

void DropGone(std::vector<Handle<GameObject>>& pool) {
  std::erase_if(pool, [](const Handle<GameObject>& h) { return !h.alive(); });
}

// Every active object tagged "Plane" inside the row stops its plane's sliding.
void StopPlanesIn(Transform* t) {
  for (int i = 0; i < t->childCount(); ++i) {
    Transform* child = t->GetChild(i);
    GameObject* go = child->gameObject();
    if (!go->activeInHierarchy()) continue;
    if (go->CompareTag("Plane")) {
      if (auto* plane = go->GetComponentInParent<PlaneController>()) plane->stopMoving = true;
    }
    StopPlanesIn(child);
  }
}

}  // namespace

GameObject* GameJumpManager::TakeFreeSpawner() {
  std::vector<Handle<GameObject>>& pool = freeSpawners.get();
  while (!pool.empty()) {
    GameObject* row = pool.back().get();
    pool.pop_back();
    if (row) return row;
  }
  return nullptr;
}

GameObject* GameJumpManager::TakeFreePlane() {
  std::vector<Handle<GameObject>>& pool = freePlanes.get();
  // Dead handles go first, so the random index picks among live planes.
  DropGone(pool);
  if (pool.empty()) return nullptr;
  const auto i = static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())));
  GameObject* plane = pool[i].get();
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
  return plane;
}

void GameJumpManager::Start() {
  gameOver = false;
  if (Tarvel::ScoreManager* score = Tarvel::ScoreManager::Instance->get()) score->Reset();
  // With both limits at 0, finished rows and planes are destroyed instead of pooled.
  if (!reuseObjects) {
    maxFreePlanes = 0;
    maxFreeSpawners = 0;
  }
  freeSpawners->clear();
  freeSpawners->reserve(static_cast<std::size_t>(std::max(0, maxFreeSpawners.get())));
  freePlanes->clear();
  freePlanes->reserve(static_cast<std::size_t>(std::max(0, maxFreePlanes.get())));
  StartCoroutine(CRStartGame(initialRows));
}

Routine GameJumpManager::CRStartGame(int rows) {
  if (UIManager* ui = uiManager.get()) ui->ShowLoading();
  const float y = firstPlane.get() ? firstPlane->position().y : 0.0f;
  // Sides alternate one jump apart. With a jump of 3 and three rows per side, left rows stand at z
  // 3, 9 and 15, right rows at 6, 12 and 18.
  randomLeftPosition = Vector3(leftSpawnerX, y, jumpDistance);
  for (int i = 0; i < rows; ++i) {
    CreateSpawner(Side::Left);
    // One row per frame spreads the cost of instantiating them.
    co_await nullptr;
  }
  randomRightPosition = Vector3(rightSpawnerX, y, 2.0f * jumpDistance);
  for (int i = 0; i < rows; ++i) {
    CreateSpawner(Side::Right);
    co_await nullptr;
  }
  co_await WaitForSeconds{1.0f};
  if (UIManager* ui = uiManager.get()) ui->FinishLoading();
  NewGameEvent->Invoke(GameEvent::Start);
}

void GameJumpManager::CreateSpawner(Side side) {
  GameObject* row = TakeFreeSpawner();
  const bool reused = row != nullptr;
  if (!row) row = Instantiate(spawner, Vector3::zero(), Quaternion::identity(), nullptr);
  if (!row) return;
  auto* controller = row->GetComponent<SpawnerController>();
  if (side == Side::Left) {
    row->transform()->SetPosition(randomLeftPosition);
    leftSpawnerList.push_back(row);
    if (controller) controller->planeMoveDirection = Vector3(-1.0f, 0.0f, 0.0f);
    randomLeftPosition.z += 2.0f * jumpDistance;
  } else {
    row->transform()->SetPosition(randomRightPosition);
    rightSpawnerList.push_back(row);
    if (controller) controller->planeMoveDirection = Vector3(1.0f, 0.0f, 0.0f);
    randomRightPosition.z += 2.0f * jumpDistance;
  }
  // Only a row from the pool is started by hand here; a fresh one is left to its own start-up.
  if (reused && controller) controller->GetStarted();
}

void GameJumpManager::Update() {
  if (!gameOver && (playerHasFallen || playerBecameInvisible)) {
    // Set before the routine starts, so later frames do not end the game a second time.
    gameOver = true;
    StartCoroutine(CRGameOver());
  }
  PlayerController* player = playerController.get();
  if (!player || gameOver) return;
  // isTouched stays true for many frames, so check latches it and one jump yields one row; it is
  // released when isTouched drops.
  if (player->isTouched && !check) {
    check = true;
    const bool even = player->count % 2 == 0;
    CreateSpawner(even ? Side::Right : Side::Left);
    // Odd jumps land on left rows and even ones on right rows. Jump 3 therefore retires the first
    // left row, where jump 1 landed, and jump 4 the first right row.
    if (player->count > 2) {
      if (even) RetireRow(rightSpawnerList, rightCount);
      else RetireRow(leftSpawnerList, leftCount);
    }
  }
  if (!player->isTouched) check = false;
}

// Retired rows stay in the list; counter is the index of the next one to retire on that side.
void GameJumpManager::RetireRow(std::vector<Handle<GameObject>>& list, int& counter) {
  if (counter < 0 || counter >= static_cast<int>(list.size())) return;
  GameObject* row = list[static_cast<std::size_t>(counter)].get();
  if (!row) return;
  if (auto* controller = row->GetComponent<SpawnerController>()) controller->stopRandom = true;
  // The planes must stop sliding sideways so that they go back together with their row.
  StopPlanesIn(row->transform());
  StartCoroutine(MoveRowBack(row));
  ++counter;
}

Routine GameJumpManager::MoveRowBack(Handle<GameObject> row) {
  for (;;) {
    GameObject* r = row.get();
    if (!r) co_return;
    Transform* t = r->transform();
    // At 20 units per second, a row at z 3 needs 1.15 s to reach a disappearZ of -20.
    t->SetPosition(t->position() + Vector3(0.0f, 0.0f, -20.0f) * Time::deltaTime());
    if (t->position().z <= static_cast<float>(disappearZ)) break;
    co_await nullptr;
  }
  // Nothing is awaited between the check in the loop and this read, so the row is still there.
  GameObject* r = row.get();
  Transform* t = r->transform();
  while (t->childCount() > 0) t->GetChild(t->childCount() - 1)->SetParent(nullptr, true);
  // The children are detached by now, so reusing or destroying the row does not take its planes
  // along.
  std::vector<Handle<GameObject>>& pool = freeSpawners.get();
  const bool pooled = std::find(pool.begin(), pool.end(), row) != pool.end();
  if (!pooled && static_cast<int>(pool.size()) < maxFreeSpawners) pool.push_back(row);
  else if (!pooled) Object::Destroy(r);
}

Routine GameJumpManager::CRGameOver() {
  if (Tarvel::SoundManager* sound = Tarvel::SoundManager::Instance->get()) sound->PlaySound(sound->gameOver, true, 1.0f);
  NewGameEvent->Invoke(GameEvent::GameOver);
  // Leaving the view ends here; a fall also halts the sliding planes for 2 s.
  if (!playerHasFallen) co_return;
  freezeAllMovement = true;
  co_await WaitForSeconds{2.0f};
  freezeAllMovement = false;
}

void GameJumpManager::SetGameOver() {
  // Setting the flag here keeps Update from starting CRGameOver again.
  gameOver = true;
  StartCoroutine(CRGameOver());
}
