#include "engine/animation/animation.h"

#include "engine/time/time.h"

void Animation::AddClip(AnimationClip clip) {
  if (defaultClip_.empty()) defaultClip_ = clip.name;
  clips_.push_back(std::move(clip));
}

const AnimationClip* Animation::FindClip(std::string_view name) const {
  for (const AnimationClip& c : clips_) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

bool Animation::Play(std::string_view name) {
  if (!FindClip(name)) return false;
  playing_ = std::string(name);
  time_ = 0.0f;
  return true;
}

void Animation::Stop() {
  playing_.clear();
  time_ = 0.0f;
}

void Animation::Awake() {
  if (playOnAwake) Play();
}

void Animation::Update() {
  const AnimationClip* c = playing_.empty() ? nullptr : FindClip(playing_);
  if (!c) return;
  time_ += Time::deltaTime();
  if (time_ >= c->length && !c->loop) Stop();
}
