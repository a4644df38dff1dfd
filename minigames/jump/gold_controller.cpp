/*
 * Turns the player's touch into a sound, one coin and a particle effect, then removes the gold.
 * The three steps are independent: a missing sound manager, coin manager or player skips its own
 * step, and the gold is destroyed all the same.
 */
#include "minigames/jump/gold_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "minigames/jump/coin_manager.h"
#include "minigames/jump/player_controller.h"
#include "minigames/jump/sound_manager.h"

void GoldController::OnTriggerEnter(Collider* other) {
  if (!other || !other->gameObject()->CompareTag("Player")) return;
  if (Tarvel::SoundManager* sound = Tarvel::SoundManager::Instance->get()) sound->PlaySound(sound->hitItem, true, 1.0f);
  if (Tarvel::CoinManager* coins = Tarvel::CoinManager::Instance->get()) coins->AddCoins(1);
  GameObject* playerObject = GameObject::FindWithTag("Player");
  auto* player = playerObject ? playerObject->GetComponent<PlayerController>() : nullptr;
  if (player) {
    // Parented to the player, the effect travels along with the jump and outlives the gold, which
    // is why it gets its own timed destruction.
    GameObject* effect = Instantiate(player->particle, transform()->position(), Quaternion::Euler(-90.0f, 0.0f, 0.0f),
                                     player->transform());
    if (effect) {
      if (auto* particles = effect->GetComponentInChildren<ParticleSystem>()) particles->Play();
      Object::Destroy(effect, kEffectTime);
    }
  }
  Object::Destroy(gameObject());
}

void GoldController::OnBecameInvisible() { Object::Destroy(gameObject()); }
