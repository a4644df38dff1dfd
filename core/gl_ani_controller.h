#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/statics.h"

#include <memory>
#include <string>
#include <vector>

// A cat's animation requests. Callers ask for triggers by name; a request for the trigger set last is
// ignored, so per-frame callers can repeat theirs. The idle flag says whether the cat is in an idle
// animation (or listening or speaking).
class GLAniController : public Behaviour {
 public:
  Handle<Animator> gameobj_animtor;
  bool _IsPlayAnimationIdle = false;
  std::vector<std::string> default_idle{"Default_idleA"};
  std::vector<std::string> wantsleep_idle{"SleepIdleA"};
  std::vector<std::string> sleep_idle{"Sleep"};
  std::string tosleep = "ToSleep";
  std::string towakeup = "ToWakeUp";
  std::vector<std::string> wanteat_idle{"EatIdleA"};
  std::string eat = "Eat";
  std::vector<std::string> happy_idle{"HappyIdleA"};
  std::string pet_move = "Run";
  std::string pet_walk = "Walk";
  std::string m_currentAniClip;
  float current_sleep = 0.0f;
  std::shared_ptr<AudioClip> _audio_leep;
  std::shared_ptr<AudioClip> _audio_towake;
  static inline StaticValue<bool> s_inited{false};

  void Awake() override;

  void PlayAnimation(const std::string& name);
  // The clip plays (through AudioManager.PlaySound) only when the trigger was set.
  void PlayAnimation(const std::string& name, const std::shared_ptr<AudioClip>& clip, bool loop);

  void MStartInteractiveAnimation(const std::string& name);
  void MStartIdleAnimation();
  void MStartIdleWantEat();
  void MStartIdleWantSleep();
  void MStartIdleWantHappy();
  void MStartIdleSleep();
  void MStartToSleep();
  void MStartToWakeUp();
  void MStartEat();
  void MStartMove();
  void MStartWalk();
  void MStartMicListenAnimation();
  void MStartMicSpeakAnimation();
  void MEndMicListenAnimation();
  void MEndMicSpeakAnimation();
  void MStartMicNoneAnimation();
  void MStopAll();
  void MResumeAnimation();
  bool IsCanMic() const { return _IsPlayAnimationIdle; }
  // Whether the current state of layer 0 has played through once; false before any trigger was set.
  bool IsAnimationPlaying() const;

 private:
  // Sets the trigger; false when the request was ignored.
  bool Request(const std::string& name);
  void RandomIdle(const std::vector<std::string>& triggers);
  void SetIdleWhileAnimating(bool idle);
};

// Nothing in the game refers to it; it does nothing.
class GLAniLillteGameControl : public Behaviour {
 public:
  void PrcoessAniCtl() {}
};
