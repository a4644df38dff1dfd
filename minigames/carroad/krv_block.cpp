/*
 * Turns a touch by the tagged object into messages, a hit animation, a countdown to removal and a
 * sound, skipping whichever of these has no tag, name or clip set.
 */
#include "minigames/carroad/krv_block.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"

namespace Korvale {

// Decided once, so raising removeAfterTouches from 0 later does not make the block removable.
void KRVBlock::Start() { isRemovable = removeAfterTouches > 0; }

void KRVBlock::OnTriggerEnter(Collider* other) {
  if (!other || other->tag() != touchTargetTag) return;
  for (const Types::TouchFunction& f : touchFunctions) {
    if (f.targetTag.empty() || f.functionName.empty()) continue;
    if (GameObject* target = GameObject::FindWithTag(f.targetTag)) {
      target->SendMessage(f.functionName, static_cast<double>(f.functionParameter));
    }
  }
  if (auto* animation = GetComponent<Animation>(); animation && !hitAnimation.empty()) {
    animation->Stop();
    animation->Play(hitAnimation);
  }
  if (isRemovable) {
    --removeAfterTouches;
    // A count of 2 drops to 1 on the first touch and to 0 on the second, which removes the object.
    if (removeAfterTouches <= 0) {
      if (!deathEffect.empty()) {
        Instantiate(deathEffect, transform()->position() + Vector3(0.0f, 0.5f, 0.0f), Quaternion::identity());
      }
      Object::Destroy(gameObject());
    }
  }
  // The sound plays through a tagged object's source instead of one on this block, so it can
  // outlast the removal above.
  if (!soundSourceTag.empty() && soundHit) {
    if (GameObject* source = GameObject::FindWithTag(soundSourceTag)) {
      if (auto* audio = source->GetComponent<AudioSource>()) audio->PlayOneShot(soundHit);
    }
  }
}

}  // namespace Korvale
