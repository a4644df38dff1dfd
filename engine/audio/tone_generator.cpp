/*
 * Make wraps the output of Render in a mono clip. Render walks the parts in order and appends to
 * one buffer, with Envelope easing the ends of sweeps and noise. Noise draws on the generator's
 * random state, so its samples depend on the noise made before it.
 */
#include "engine/audio/tone_generator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

float ToneGenerator::Envelope(int i, int n) const {
  // At most a quarter of the part: at rate 22050, n = 1000 gives min(250, 110) = 110 samples.
  // Below four samples there is no fade.
  const int fade = std::min(n / 4, rate_ / 200);
  if (fade <= 0) return 1.0f;
  if (i < fade) return static_cast<float>(i) / static_cast<float>(fade);
  // n - 1 - i makes the last sample exactly 0.
  if (i >= n - fade) return static_cast<float>(n - 1 - i) / static_cast<float>(fade);
  return 1.0f;
}

void ToneGenerator::Sweep(const TonePart& part, int n, std::vector<float>& out) const {
  double phase = 0.0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    const double f = part.fromHz + (part.toHz - part.fromHz) * t;
    // Summing the phase keeps the wave continuous while the pitch moves.
    phase += 2.0 * std::numbers::pi * f / rate_;
    out.push_back(part.gain * Envelope(i, n) * static_cast<float>(std::sin(phase)));
  }
}

void ToneGenerator::Noise(const TonePart& part, int n, std::vector<float>& out) {
  for (int i = 0; i < n; ++i) {
    const float white = noise_.Range(-1.0f, 1.0f);
    const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(n);
    out.push_back(part.gain * decay * white * Envelope(i, n));
  }
}

std::vector<float> ToneGenerator::Render(std::span<const TonePart> parts) {
  std::vector<float> out;
  for (const TonePart& part : parts) {
    const int n = std::max(0, static_cast<int>(part.seconds * static_cast<float>(rate_)));
    switch (part.kind) {
      case TonePart::Kind::Sweep: Sweep(part, n, out); break;
      case TonePart::Kind::Noise: Noise(part, n, out); break;
      case TonePart::Kind::Rest: out.insert(out.end(), static_cast<std::size_t>(n), 0.0f); break;
    }
  }
  return out;
}

std::shared_ptr<AudioClip> ToneGenerator::Make(std::string name, std::span<const TonePart> parts) {
  const std::vector<float> samples = Render(parts);
  auto clip = AudioClip::Create(std::move(name), static_cast<int>(samples.size()), 1, rate_);
  if (clip) clip->SetData(samples.data(), static_cast<int>(samples.size()), 0);
  return clip;
}
