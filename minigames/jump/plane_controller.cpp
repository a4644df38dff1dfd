/*
 * Slides a plane along dir until it leaves the lane or the view, and dips it when the player
 * lands. Update and OnBecameInvisible both end in BecomeFreePlane, which hides the plane and pools
 * or destroys it. PlaneBounce also closes the jump cycle: when the dip is over it clears the
 * player's isTouched, which allows the next jump.
 */
#include "minigames/jump/plane_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/random/random.h"
#include "engine/time/time.h"
#include "minigames/jump/gold_controller.h"
#include "minigames/jump/player_controller.h"

#include <algorithm>

void PlaneController::Start() {
  rigidBody = GetComponent<Rigidbody>();
  // The plane is moved through its transform, so physics must not push it.
  if (Rigidbody* body = rigidBody.get()) body->SetIsKinematic(true);
  if (GameObject* go = GameObject::FindWithTag("GameManager")) {
    gameManagerObj = go;
    gameManager = go->GetComponent<GameJumpManager>();
  }
  player = GameObject::FindWithTag("Player");
  GetStarted();
}

void PlaneController::GetStarted() {
  stopMoving = false;
  GameJumpManager* manager = gameManager.get();
  // A plane that still carries gold keeps it and gets no second piece.
  if (!manager || GetComponentInChildren<GoldController>()) return;
  if (Random::value() <= manager->goldFrequency) {
    GameObject* gold = Instantiate(manager->gold, transform()->position() + Vector3(0.0f, 1.9f, 0.0f),
                                   Quaternion::identity(), nullptr);
    if (gold) gold->transform()->SetParent(transform(), true);
  }
}

void PlaneController::Update() {
  GameJumpManager* manager = gameManager.get();
  if (!manager) return;
  Transform* t = transform();
  if (!stopMoving && !manager->freezeAllMovement) t->SetPosition(t->position() + dir * speed * Time::deltaTime());
  const Vector3 p = t->position();
  // With the defaults a plane is freed beyond x 21 or -31, or from z -18 down, 2 units before its
  // row stops at -20.
  if (p.x > manager->leftSpawnerX + 1.0f || p.x < manager->rightSpawnerX - 1.0f ||
      p.z <= static_cast<float>(manager->disappearZ) + 2.0f) {
    BecomeFreePlane();
  }
}

void PlaneController::OnBecameInvisible() {
  GameJumpManager* manager = gameManager.get();
  if (!manager) return;
  const Vector3 p = transform()->position();
  // The product is positive once the plane has crossed the middle and moves outwards: direction -1
  // at x -5 gives 5. One just entering at x 20 gives -20 and is kept.
  if (dir.x * p.x > 0.0f || p.z <= static_cast<float>(manager->disappearZ) + 2.0f) BecomeFreePlane();
}

void PlaneController::BecomeFreePlane() {
  std::vector<Handle<GameObject>>& pool = GameJumpManager::freePlanes.get();
  const Handle<GameObject> self(gameObject());
  const bool pooled = std::find(pool.begin(), pool.end(), self) != pool.end();
  if (!pooled) {
    if (static_cast<int>(pool.size()) >= GameJumpManager::maxFreePlanes) Object::Destroy(gameObject(), 0.2f);
    else pool.push_back(self);
  }
  gameObject()->SetActive(false);
}

void PlaneController::OnCollisionEnter(const Collision& collision) {
  const Collider* other = collision.collider.get();
  if (!other || !other->gameObject()->CompareTag("Player") || isBounce) return;
  StartCoroutine(PlaneBounce());
}

void PlaneController::Bounce() { StartCoroutine(PlaneBounce()); }

Routine PlaneController::PlaneBounce() {
  // A landing can ask for a bounce twice, from the player's ray check and from the collision; the
  // second request ends here.
  if (isBounce) co_return;
  isBounce = true;
  Transform* t = transform();
  const float top = t->position().y;
  const float bottom = top - bounceLength;
  auto setY = [t](float y) {
    Vector3 p = t->position();
    p.y = y;
    t->SetPosition(p);
  };
  // Down 0.2 in the first half and back up in the second, each lasting at least 0.07 s.
  for (int half = 0; half < 2; ++half) {
    const float from = half == 0 ? top : bottom;
    const float to = half == 0 ? bottom : top;
    float time = 0.0f;
    while (time < bounceTime) {
      time += Time::deltaTime();
      // The cap at 1 makes a long frame end on the target height, so bounces leave no drift.
      setY(from + (to - from) * std::min(time / bounceTime, 1.0f));
      co_await nullptr;
    }
  }
  isBounce = false;
  if (GameObject* p = player.get()) {
    if (auto* controller = p->GetComponent<PlayerController>()) controller->isTouched = false;
  }
}
