#include "content/audio/piano_sounds.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

namespace {

struct Partial {
  int harmonic;
  double amplitude;
};

// A tone of `f0` Hz from its partials, rising over 5 ms, decaying with time constant `decay` s and fading out over
// the last 0.1 s.
std::shared_ptr<AudioClip> Make(const char* name, double f0, std::initializer_list<Partial> partials, double decay) {
  constexpr int kFrames = static_cast<int>(PianoSounds::kRate * PianoSounds::kSeconds);
  double total = 0.0;
  for (const Partial& p : partials) total += p.amplitude;
  std::vector<float> data(kFrames);
  for (int i = 0; i < kFrames; ++i) {
    const double t = static_cast<double>(i) / PianoSounds::kRate;
    double s = 0.0;
    for (const Partial& p : partials) s += p.amplitude * std::sin(2.0 * std::numbers::pi * p.harmonic * f0 * t);
    const double end = static_cast<double>(PianoSounds::kSeconds);
    const double envelope = std::min(1.0, t / 0.005) * std::exp(-t / decay) * std::min(1.0, (end - t) / 0.1);
    data[static_cast<std::size_t>(i)] = static_cast<float>(0.8 * envelope * s / total);
  }
  auto clip = AudioClip::Create(name, kFrames, 1, PianoSounds::kRate);
  clip->SetData(data.data(), kFrames, 0);
  return clip;
}

PianoSounds MakeAll() {
  PianoSounds s;
  // A struck string: bright, fading.
  s.instrument1 = Make("PianoInstrument1", 391.995, {{1, 1.0}, {2, 0.45}, {3, 0.25}, {4, 0.12}}, 1.6);
  // A reed: odd partials only, held.
  s.instrument2 = Make("PianoInstrument2", 220.0, {{1, 1.0}, {3, 0.4}, {5, 0.2}, {7, 0.1}}, 8.0);
  // A bell-like pluck: a strong octave and a fifth partial.
  s.instrument3 = Make("PianoInstrument3", 369.994, {{1, 1.0}, {2, 0.6}, {3, 0.15}, {5, 0.3}}, 1.4);
  return s;
}

}  // namespace

const PianoSounds& GetPianoSounds() {
  static const PianoSounds sounds = MakeAll();
  return sounds;
}
