#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

#include <memory>

class Animator;

// The dialog that praises a solved level, shown and hidden through its animation state machine.
class AwesomeDialog : public Behaviour {
 public:
  enum class StarsNumber { ONE = 0, TWO = 1, THREE = 2 };

  std::shared_ptr<AudioClip> starSoundEffect;
  Handle<Animator> awesomeDialogAnimator;

  void Awake() override;
  void OnEnable() override { Hide(); }
  void Show();
  void Hide();

 private:
  StarsNumber starsNumber = StarsNumber::ONE;
};
