/*
 * Turns requests for a cat's moods and actions into animator triggers. The idle, sleep, eat and
 * movement methods set the idle flag and hand a trigger name to PlayAnimation, which goes through
 * Request; there an empty name, a repeat of the last accepted name or a missing animator is
 * dropped. That filter also keeps a repeated request from starting its sound again. Stopping and
 * resuming change the animator's speed and leave the remembered trigger alone.
 */
#include "core/gl_ani_controller.h"

#include "core/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/random/random.h"

void GLAniController::Awake() {
  if (!gameobj_animtor) gameobj_animtor = Handle<Animator>(GetComponentInChildren<Animator>(true));
}

bool GLAniController::Request(const std::string& name) {
  Animator* animator = gameobj_animtor.get();
  if (name.empty() || name == m_currentAniClip || !animator) return false;
  // Remembered for MResumeAnimation, which restores the speed seen at the last accepted request.
  current_sleep = animator->speed();
  animator->SetTrigger(name);
  m_currentAniClip = name;
  return true;
}

void GLAniController::PlayAnimation(const std::string& name) { Request(name); }

void GLAniController::PlayAnimation(const std::string& name, const std::shared_ptr<AudioClip>& clip, bool loop) {
  if (Request(name) && clip) AudioManager::PlaySound(clip, loop);
}

void GLAniController::RandomIdle(const std::vector<std::string>& triggers) {
  // Set before the empty check, so the cat counts as idle even when there is no trigger to pick.
  _IsPlayAnimationIdle = true;
  if (triggers.empty()) return;
  PlayAnimation(triggers[static_cast<std::size_t>(Random::Range(0, static_cast<int>(triggers.size())))]);
}

void GLAniController::MStartInteractiveAnimation(const std::string& name) {
  _IsPlayAnimationIdle = false;
  PlayAnimation(name);
}

void GLAniController::MStartIdleAnimation() { RandomIdle(default_idle); }
void GLAniController::MStartIdleWantEat() { RandomIdle(wanteat_idle); }
void GLAniController::MStartIdleWantSleep() { RandomIdle(wantsleep_idle); }
void GLAniController::MStartIdleWantHappy() { RandomIdle(happy_idle); }

void GLAniController::MStartIdleSleep() {
  // RandomIdle is not used here because it would raise the idle flag, and IsCanMic would then
  // report true for a sleeping cat.
  _IsPlayAnimationIdle = false;
  if (sleep_idle.empty()) return;
  const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(sleep_idle.size())));
  PlayAnimation(sleep_idle[pick], _audio_leep, true);
}

void GLAniController::MStartToSleep() {
  _IsPlayAnimationIdle = false;
  PlayAnimation(tosleep);
}

void GLAniController::MStartToWakeUp() {
  _IsPlayAnimationIdle = false;
  PlayAnimation(towakeup, _audio_towake, true);
}

void GLAniController::MStartEat() {
  _IsPlayAnimationIdle = false;
  PlayAnimation(eat);
}

void GLAniController::MStartMove() {
  _IsPlayAnimationIdle = false;
  PlayAnimation(pet_move);
}

void GLAniController::MStartWalk() {
  _IsPlayAnimationIdle = false;
  PlayAnimation(pet_walk);
}

void GLAniController::SetIdleWhileAnimating(bool idle) {
  Animator* animator = gameobj_animtor.get();
  // With the animator missing or inactive the flag keeps its old value, for the end calls too.
  if (animator && animator->isActiveAndEnabled()) _IsPlayAnimationIdle = idle;
}

void GLAniController::MStartMicListenAnimation() { SetIdleWhileAnimating(true); }
void GLAniController::MStartMicSpeakAnimation() { SetIdleWhileAnimating(true); }
void GLAniController::MEndMicListenAnimation() { SetIdleWhileAnimating(false); }
void GLAniController::MEndMicSpeakAnimation() { SetIdleWhileAnimating(false); }
void GLAniController::MStartMicNoneAnimation() { _IsPlayAnimationIdle = false; }

void GLAniController::MStopAll() {
  if (Animator* animator = gameobj_animtor.get()) animator->SetSpeed(0.0f);
}

void GLAniController::MResumeAnimation() {
  if (Animator* animator = gameobj_animtor.get()) animator->SetSpeed(current_sleep);
}

bool GLAniController::IsAnimationPlaying() const {
  Animator* animator = gameobj_animtor.get();
  if (m_currentAniClip.empty() || !animator) return false;
  // normalizedTime counts passes through the state, so 0.5 gives false and 1.0 or more gives true.
  return animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
}
