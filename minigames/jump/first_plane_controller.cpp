/*
 * Runs one chain of coroutines, begun by the Start event: WaitAndAppear moves the plane to the
 * position saved in Awake, then awaits WaitAndHide, which watches the player's isTouched. The
 * final slide has no end of its own and lasts until OnBecameInvisible destroys the object.
 */
#include "minigames/jump/first_plane_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "minigames/jump/player_controller.h"
#include "minigames/jump/ui_manager.h"

void FirstPlaneController::Awake() {
  initialPos = transform()->position();
  transform()->SetPosition(initialPos - Vector3(0.0f, 0.0f, kBack));
}

void FirstPlaneController::OnEnable() { GameJumpManager::NewGameEvent->Add(this, &FirstPlaneController::OnNewGameEvent); }

void FirstPlaneController::OnDisable() {
  GameJumpManager::NewGameEvent->Remove(this, &FirstPlaneController::OnNewGameEvent);
}

void FirstPlaneController::OnNewGameEvent(GameEvent e) {
  if (e == GameEvent::Start) StartCoroutine(WaitAndAppear());
}

Routine FirstPlaneController::WaitAndAppear() {
  while (UIManager::firstLoad) co_await nullptr;
  PlayerController* player = playerController.get();
  // Flight time is tied to the player's touch delay, with 0.5 s standing in when there is no
  // player.
  const float duration = player ? player->waitTimeToEnableTouch : 0.5f;
  const Vector3 from = transform()->position();
  float t = 0.0f;
  while (t < duration) {
    co_await nullptr;
    t += Time::deltaTime();
    transform()->SetPosition(Vector3::Lerp(from, initialPos, Mathf::Clamp01(t / duration)));
  }
  // Sets the exact place, which also covers a duration of 0, where the loop above does not run.
  transform()->SetPosition(initialPos);
  co_await WaitAndHide();
}

Routine FirstPlaneController::WaitAndHide() {
  for (;;) {
    PlayerController* player = playerController.get();
    if (player && player->isTouched) break;
    co_await nullptr;
  }
  co_await WaitForSeconds{kHideDelay};
  for (;;) {
    transform()->SetPosition(transform()->position() + Vector3(0.0f, 0.0f, -kHideSpeed) * Time::deltaTime());
    co_await nullptr;
  }
}

void FirstPlaneController::OnBecameInvisible() { Object::Destroy(gameObject()); }
