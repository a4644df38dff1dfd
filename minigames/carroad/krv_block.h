#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"
#include "minigames/carroad/krv_types.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvale {

// A trigger on a road piece or item: a touch by an object of `touchTargetTag` sends its messages, plays
// its hit clip and sound, and removes the object after `removeAfterTouches` touches (never when 0 or less).
class KRVBlock : public Behaviour {
 public:
  std::string touchTargetTag = "Player";
  std::vector<Types::TouchFunction> touchFunctions;
  int removeAfterTouches = 0;
  bool isRemovable = false;
  std::string hitAnimation;  // clip name on the object's legacy animation
  std::shared_ptr<AudioClip> soundHit;
  std::string soundSourceTag = "GameController";
  Prefab deathEffect;

  void Start() override;
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace Korvale
