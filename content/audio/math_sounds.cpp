#include "content/audio/math_sounds.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;

// Tones one after another, each with short fades so the clip has no clicks.
std::shared_ptr<AudioClip> Tones(const std::string& name, std::initializer_list<std::pair<float, float>> notes,
                                 float gain) {
  std::vector<float> samples;
  for (const auto& [hz, seconds] : notes) {
    const int n = static_cast<int>(seconds * kRate);
    const int fade = std::min(n / 4, kRate / 200);
    for (int i = 0; i < n; ++i) {
      float env = 1.0f;
      if (fade > 0 && i < fade) env = static_cast<float>(i) / static_cast<float>(fade);
      if (fade > 0 && i >= n - fade) env = static_cast<float>(n - 1 - i) / static_cast<float>(fade);
      const double phase = 2.0 * std::numbers::pi * hz * i / kRate;
      samples.push_back(gain * env * static_cast<float>(std::sin(phase)));
    }
  }
  auto clip = AudioClip::Create(name, static_cast<int>(samples.size()), 1, kRate);
  if (clip) clip->SetData(samples.data(), static_cast<int>(samples.size()), 0);
  return clip;
}

MathSounds Make() {
  MathSounds s;
  s.tick = Tones("tick", {{1760.0f, 0.03f}}, 0.4f);
  s.wrong = Tones("wrong", {{220.0f, 0.12f}, {165.0f, 0.18f}}, 0.5f);
  s.levelUp = Tones("levelUp", {{523.25f, 0.08f}, {659.25f, 0.08f}, {783.99f, 0.16f}}, 0.5f);
  s.bestScore = Tones("bestScore", {{880.0f, 0.06f}, {1174.66f, 0.1f}}, 0.4f);
  s.gameover = Tones("gameover", {{392.0f, 0.15f}, {329.63f, 0.15f}, {261.63f, 0.3f}}, 0.5f);
  return s;
}

}  // namespace

const MathSounds& GetMathSounds() {
  static const MathSounds sounds = Make();
  return sounds;
}
