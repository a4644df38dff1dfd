/*
 * Rewards the player when a collider whose object name contains _pet_heard enters the pickup.
 */
#include "home/animals_collider.h"

#include "core/audio_manager.h"
#include "core/scene_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"

void AnimalsCollider::OnTriggerEnter(Collider* other) {
  if (!other || other->gameObject()->name().find(_pet_heard) == std::string::npos) return;
  // A missing controller, effect or clip skips just its own step; the pickup is destroyed either
  // way.
  if (SceneStatusController* progress = SceneStatusController::GetSingleton()) progress->ChangeCurrentCoin(1);
  if (!_effect.empty()) Instantiate(_effect, transform()->position(), Quaternion::identity());
  if (_audio) AudioManager::PlaySound(_audio, true);
  Destroy(gameObject());
}
