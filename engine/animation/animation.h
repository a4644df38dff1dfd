#pragma once

#include "engine/core/behaviour.h"

#include <string>
#include <string_view>
#include <vector>

// A legacy animation: named clips played one at a time on scaled time. Clips carry no curves here; what
// the game reads is which clip plays and how far it is.
struct AnimationClip {
  std::string name;
  float length = 1.0f;
  bool loop = false;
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

  void Awake() override;
  void Update() override;

 private:
  const AnimationClip* FindClip(std::string_view name) const;

  std::vector<AnimationClip> clips_;
  std::string defaultClip_;
  std::string playing_;
  float time_ = 0.0f;
};
