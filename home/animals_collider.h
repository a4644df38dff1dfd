#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"

#include <memory>
#include <string>

class AudioClip;

// A yard pickup: when a cat's head enters it, the player gets 1 coin, its effect and sound appear and the
// pickup goes.
class AnimalsCollider : public Behaviour {
 public:
  std::shared_ptr<AudioClip> _audio;
  Prefab _effect;
  std::string _pet_heard = "neko:cl_Head";

  void OnTriggerEnter(Collider* other) override;
};
