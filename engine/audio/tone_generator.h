#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/random/random.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// One stretch of a made sound: a sine sweep (a steady tone when both pitches are equal), white noise falling
// away over the stretch, or silence. Sweeps and noise fade in and out over a few milliseconds, so the stretch
// starts and ends without a click.
struct TonePart {
  enum class Kind { Sweep, Noise, Rest };
  Kind kind = Kind::Rest;
  float fromHz = 0.0f, toHz = 0.0f;
  float seconds = 0.0f;
  float gain = 0.0f;

  static constexpr TonePart Sweep(float fromHz, float toHz, float seconds, float gain) {
    return {Kind::Sweep, fromHz, toHz, seconds, gain};
  }
  static constexpr TonePart Tone(float hz, float seconds, float gain) { return Sweep(hz, hz, seconds, gain); }
  static constexpr TonePart Noise(float seconds, float gain) { return {Kind::Noise, 0.0f, 0.0f, seconds, gain}; }
  static constexpr TonePart Rest(float seconds) { return {Kind::Rest, 0.0f, 0.0f, seconds, 0.0f}; }
};

// Makes sounds from parts played one after another, as mono clips. The noise comes from a random source of
// the generator's own, so making a sound never draws from the game's Random; the same seed and the same
// parts in the same order give the same samples.
class ToneGenerator {
 public:
  static constexpr int kDefaultRate = 22050;

  explicit ToneGenerator(std::uint32_t seed, int rate = kDefaultRate) : rate_(rate), noise_(seed) {}
  int rate() const { return rate_; }

  // The parts' samples in order: each part lasts its seconds × rate samples, rounded down.
  std::vector<float> Render(std::span<const TonePart> parts);
  // The same as a clip; null, with an error in the log, when the parts last no sample.
  std::shared_ptr<AudioClip> Make(std::string name, std::span<const TonePart> parts);

 private:
  void Sweep(const TonePart& part, int n, std::vector<float>& out) const;
  void Noise(const TonePart& part, int n, std::vector<float>& out);
  float Envelope(int i, int n) const;

  int rate_;
  RandomSource noise_;
};
