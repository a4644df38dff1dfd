#pragma once

#include "engine/core/object.h"
#include "engine/core/world.h"

#include <cstdint>
#include <vector>

class AudioSource;

// The world's software mixer. In frame step 7 it renders the frame's share of output at 48000 Hz stereo
// from every playing source, on unscaled time, and advances them.
class AudioSystem : public EngineSystem {
 public:
  static constexpr int kOutputRate = 48000;
  static constexpr int kOutputChannels = 2;

  void Advance(float scaledDt, float unscaledDt) override;

  // Keeps every rendered sample from now on (dropping what an earlier capture kept).
  void StartCapture();
  bool capturing() const { return capturing_; }
  // Interleaved stereo at kOutputRate.
  const std::vector<float>& captured() const { return captured_; }

  // Called by AudioSource.
  void Add(AudioSource* source);
  void Remove(AudioSource* source);

 private:
  std::vector<Handle<AudioSource>> sources_;
  std::vector<float> mix_;
  std::vector<float> captured_;
  bool capturing_ = false;
  double elapsed_ = 0.0;  // unscaled seconds rendered
  std::int64_t renderedFrames_ = 0;
};
