/*
 * Turns a click into one jump forward and decides at its end whether the player stands on a plane.
 * The Start event drops the player in and later enables touch. Update then starts the jump and
 * sets isTouched, MovePlayer carries the player along z, and OnAnimationEnd casts a ray down: a
 * hit on a plane scores and bounces it, anything else calls Fall. isTouched stays set until the
 * bounce ends, which blocks a second jump in between.
 */
#include "minigames/jump/player_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/ray.h"
#include "engine/time/time.h"
#include "minigames/jump/plane_controller.h"
#include "minigames/jump/score_manager.h"
#include "minigames/jump/sound_manager.h"
#include "minigames/jump/ui_manager.h"
#include "screens/ui_controller.h"

#include <algorithm>

void PlayerController::RegisterMethods(MethodTable& table) { table.Add("OnAnimationEnd", &PlayerController::OnAnimationEnd); }

void PlayerController::Awake() {
  rigidBody = GetComponent<Rigidbody>();
  animator = GetComponent<Animator>();
  if (Rigidbody* body = rigidBody.get()) body->SetIsKinematic(true);
  // The kinematic body hangs at this offset until AppearAndEnableTouch lets it drop.
  transform()->SetPosition(transform()->position() + Vector3(0.0f, kLift, 0.0f));
}

void PlayerController::OnEnable() { GameJumpManager::NewGameEvent->Add(this, &PlayerController::OnNewGameEvent); }

void PlayerController::OnDisable() { GameJumpManager::NewGameEvent->Remove(this, &PlayerController::OnNewGameEvent); }

void PlayerController::OnNewGameEvent(GameEvent e) {
  if (e == GameEvent::Start) StartCoroutine(AppearAndEnableTouch());
}

bool PlayerController::Over() const {
  const GameJumpManager* manager = gameManager.get();
  return manager && manager->gameOver;
}

float PlayerController::JumpLength() const {
  const Animator* a = animator.get();
  const auto& controller = a ? a->runtimeAnimatorController() : nullptr;
  const AnimatorState* state = controller ? controller->FindState(playerJump) : nullptr;
  // A missing animator, controller or state gives 0, which MovePlayer takes as a jump done at
  // once.
  return state ? state->length : 0.0f;
}

Routine PlayerController::AppearAndEnableTouch() {
  while (UIManager::firstLoad) co_await nullptr;
  co_await WaitForSeconds{0.5f};
  if (Rigidbody* body = rigidBody.get()) {
    // The body has to leave kinematic mode before the velocity can move it.
    body->SetIsKinematic(false);
    body->SetVelocity(Vector3(0.0f, -kDropSpeed, 0.0f));
  }
  // Clicks stay ignored while the player drops onto the first plane.
  co_await WaitForSeconds{waitTimeToEnableTouch + 0.3f};
  touchDisable = false;
}

void PlayerController::Update() {
  // Once the game is over and the player is below y -3, the speed is set every frame, so the fall
  // stays constant.
  if (Over() && transform()->position().y <= -3.0f) {
    if (Rigidbody* body = rigidBody.get()) body->SetVelocity(Vector3(0.0f, -kFallSpeed, 0.0f));
  }
  if (!Input::GetMouseButtonDown(0) || isTouched || touchDisable || Over()) return;
  if (UIController::IsMouseOverUI()) return;
  if (Tarvel::SoundManager* sound = Tarvel::SoundManager::Instance->get()) sound->PlaySound(sound->jump, true, 1.0f);
  // The manager uses the parity of this count to pick the side of the new row: odd is left, even
  // is right.
  ++count;
  // Gravity would otherwise pull against the path MovePlayer sets.
  if (Rigidbody* body = rigidBody.get()) body->SetIsKinematic(true);
  if (Animator* a = animator.get()) a->SetTrigger(playerJump);
  if (Animator* dog = _doganimator.get()) dog->SetTrigger("Jump");
  StartCoroutine(MovePlayer());
  // Leaving the parent keeps the sliding plane from dragging the player sideways during the jump.
  transform()->SetParent(nullptr, true);
  isTouched = true;
}

Routine PlayerController::MovePlayer() {
  const GameJumpManager* manager = gameManager.get();
  const Vector3 start = transform()->position();
  const Vector3 end = start + Vector3(0.0f, 0.0f, manager ? manager->jumpDistance : 3.0f);
  const float length = JumpLength();
  float t = 0.0f;
  do {
    t += Time::deltaTime();
    // For a clip of 0.5 s and a jump of 3, 0.125 s gives a quarter of the way, 0.75; the cap
    // prevents overshooting on a long frame.
    transform()->SetPosition(start + (end - start) * (length > 0.0f ? std::min(t / length, 1.0f) : 1.0f));
    if (t >= length) break;
    co_await nullptr;
  } while (true);
}

void PlayerController::Fall() {
  if (Rigidbody* body = rigidBody.get()) body->SetIsKinematic(false);
  // The manager sees this flag in its Update and ends the game.
  if (GameJumpManager* manager = gameManager.get()) manager->playerHasFallen = true;
}

// Triggers and colliders that are not planes never hold the player: both count as empty space.
void PlayerController::OnAnimationEnd() {
  const Ray ray(transform()->position() + Vector3(0.0f, kRayLift, 0.0f), Vector3::down());
  RaycastHit hit;
  if (!Physics::Raycast(ray, hit, kRayLength, Physics::kAllLayers, QueryTriggerInteraction::Ignore)) return Fall();
  GameObject* surface = hit.gameObject();
  // The tag is checked on the object hit, while the controller may sit on one of its parents.
  PlaneController* plane = surface && surface->CompareTag("Plane") ? surface->GetComponentInParent<PlaneController>()
                                                                   : nullptr;
  if (!plane) return Fall();
  // As a child of the surface the player slides along with the plane until the next jump.
  transform()->SetParent(surface->transform(), true);
  // Started on the plane, so the routine belongs to the object it moves.
  plane->StartCoroutine(plane->PlaneBounce());
  if (Tarvel::ScoreManager* score = Tarvel::ScoreManager::Instance->get()) {
    // Type One scores 1, Two scores 2 and any other type 3.
    score->AddScore(plane->type == PlaneType::One ? 1 : plane->type == PlaneType::Two ? 2 : 3);
  }
}
