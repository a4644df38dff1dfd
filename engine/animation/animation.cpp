/*
 * Turns keyed rotations into an object's local rotation, one clip at a time. Play finds a clip by
 * name, rewinds the clock and poses its start at once; Update then adds frame time and poses again
 * until a non-looping clip reaches its length. The playing clip is kept by name and looked up each
 * frame, with an empty name meaning that nothing plays.
 */
#include "engine/animation/animation.h"

#include "engine/core/transform.h"
#include "engine/time/time.h"

#include <cmath>

Quaternion AnimationClip::RotationAt(float t) const {
  if (rotationKeys.empty()) return Quaternion::identity();
  if (t <= rotationKeys.front().time) return rotationKeys.front().localRotation;
  for (std::size_t i = 1; i < rotationKeys.size(); ++i) {
    const RotationKey& a = rotationKeys[i - 1];
    const RotationKey& b = rotationKeys[i];
    // Keys must be sorted by time: the first one not earlier than t closes the interval.
    if (t > b.time) continue;
    const float span = b.time - a.time;
    return span > 0.0f ? Quaternion::Slerp(a.localRotation, b.localRotation, (t - a.time) / span) : b.localRotation;
  }
  return rotationKeys.back().localRotation;
}

void Animation::Pose(const AnimationClip& clip, float t) {
  if (!clip.rotationKeys.empty()) transform()->SetLocalRotation(clip.RotationAt(t));
}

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
  const AnimationClip* c = FindClip(name);
  if (!c) return false;
  playing_ = std::string(name);
  time_ = 0.0f;
  Pose(*c, 0.0f);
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
  if (time_ >= c->length && !c->loop) {
    Pose(*c, c->length);
    Stop();
    return;
  }
  // time_ itself never wraps: at 5 s a looping 2 s clip is posed at 1 s.
  Pose(*c, c->loop && c->length > 0.0f ? std::fmod(time_, c->length) : time_);
}
