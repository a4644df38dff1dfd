#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/quaternion.h"

#include <string>
#include <string_view>
#include <vector>

// A legacy animation: named clips played one at a time on scaled time. A clip may key its object's local
// rotation: while it plays the rotation follows the keys (turning the short way between neighbours, holding
// the first before it and the last after it), and a clip that ends leaves the pose of its length.
struct RotationKey {
  float time = 0.0f;
  Quaternion localRotation;
};

struct AnimationClip {
  AnimationClip() = default;
  AnimationClip(std::string name_, float length_, bool loop_ = false, std::vector<RotationKey> keys = {})
      : name(std::move(name_)), length(length_), loop(loop_), rotationKeys(std::move(keys)) {}

  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<RotationKey> rotationKeys;  // by time

  // The keyed rotation at `t` seconds into the clip; identity without keys.
  Quaternion RotationAt(float t) const;
};

class Animation : public Behaviour {
 public:
  void AddClip(AnimationClip clip);
  // The clip Play() without a name starts (the first added unless set).
  const std::string& clip() const { return defaultClip_; }
  void SetClip(std::string name) { defaultClip_ = std::move(name); }
  bool playOnAwake = false;

  // Starts the named clip from its beginning, also when it is already playing; false for an unknown name.
  bool Play(std::string_view name);
  bool Play() { return Play(defaultClip_); }
  void Stop();
  bool isPlaying() const { return !playing_.empty(); }
  bool IsPlaying(std::string_view name) const { return !playing_.empty() && playing_ == name; }
  // Seconds into the playing clip, 0 when none plays.
  float time() const { return time_; }
  // The named clip, or null.
  const AnimationClip* GetClip(std::string_view name) const { return FindClip(name); }

  void Awake() override;
  void Update() override;

 private:
  const AnimationClip* FindClip(std::string_view name) const;
  void Pose(const AnimationClip& clip, float t);

  std::vector<AnimationClip> clips_;
  std::string defaultClip_;
  std::string playing_;
  float time_ = 0.0f;
};
