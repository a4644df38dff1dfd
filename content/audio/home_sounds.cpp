#include "content/audio/home_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string>

namespace {

constexpr int kRate = 22050;

struct Note {
  float hz;  // 0 is a rest
  float seconds;
};

// Short fades at both ends keep the clips free of clicks.
float Envelope(int i, int n) {
  const int fade = std::min(n / 4, kRate / 200);
  if (fade <= 0) return 1.0f;
  if (i < fade) return static_cast<float>(i) / static_cast<float>(fade);
  if (i >= n - fade) return static_cast<float>(n - 1 - i) / static_cast<float>(fade);
  return 1.0f;
}

std::shared_ptr<AudioClip> Make(const std::string& name, const std::vector<float>& samples) {
  auto clip = AudioClip::Create(name, static_cast<int>(samples.size()), 1, kRate);
  if (clip) clip->SetData(samples.data(), static_cast<int>(samples.size()), 0);
  return clip;
}

// A sine sweep from f0 to f1 (a tone when they are equal).
std::vector<float> Chirp(float f0, float f1, float seconds, float gain) {
  const int n = static_cast<int>(seconds * kRate);
  std::vector<float> out(static_cast<std::size_t>(n));
  double phase = 0.0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    const double f = f0 + (f1 - f0) * t;
    phase += 2.0 * std::numbers::pi * f / kRate;
    out[static_cast<std::size_t>(i)] = gain * Envelope(i, n) * static_cast<float>(std::sin(phase));
  }
  return out;
}

// White noise falling away over the burst, from a fixed seed so every run sounds alike.
std::vector<float> NoiseBurst(float seconds, float gain, std::uint32_t seed) {
  const int n = static_cast<int>(seconds * kRate);
  std::vector<float> out(static_cast<std::size_t>(n));
  std::uint32_t x = seed ? seed : 1u;
  for (int i = 0; i < n; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    const float white = static_cast<float>(x) / 4294967295.0f * 2.0f - 1.0f;
    const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(n);
    out[static_cast<std::size_t>(i)] = gain * decay * white * Envelope(i, n);
  }
  return out;
}

std::vector<float> Melody(std::initializer_list<Note> notes, float gain) {
  std::vector<float> out;
  for (const Note& note : notes) {
    std::vector<float> part = note.hz > 0.0f ? Chirp(note.hz, note.hz, note.seconds, gain)
                                             : std::vector<float>(static_cast<std::size_t>(note.seconds * kRate));
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

std::vector<float> Concat(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

HomeSounds Synthesise() {
  HomeSounds s;
  s.buttonClick = Make("button_click", Chirp(1800.0f, 1200.0f, 0.04f, 0.5f));
  s.left = Make("swipe_left", Chirp(900.0f, 500.0f, 0.25f, 0.4f));
  s.right = Make("swipe_right", Chirp(500.0f, 900.0f, 0.25f, 0.4f));
  s.front = Make("swipe_front", Chirp(700.0f, 1100.0f, 0.22f, 0.4f));
  s.back = Make("swipe_back", Chirp(1100.0f, 700.0f, 0.22f, 0.4f));
  s.leftleg = Make("tap_left_leg", Chirp(660.0f, 880.0f, 0.18f, 0.4f));
  s.rightleg = Make("tap_right_leg", Chirp(880.0f, 660.0f, 0.18f, 0.4f));
  s.head = Make("tap_head", Concat(Chirp(520.0f, 780.0f, 0.15f, 0.4f), Chirp(780.0f, 1040.0f, 0.15f, 0.4f)));
  s.body = Make("tap_body", Chirp(300.0f, 450.0f, 0.3f, 0.45f));
  s.eatfood = Make("eat_food", Concat(NoiseBurst(0.08f, 0.35f, 7u), Concat(std::vector<float>(kRate / 20),
                                                                             NoiseBurst(0.08f, 0.35f, 11u))));
  s.sleep = Make("sleep_idle", Chirp(220.0f, 180.0f, 0.9f, 0.25f));
  s.towake = Make("wake_up", Chirp(330.0f, 660.0f, 0.5f, 0.35f));
  s.levelUp = Make("level_up", Melody({{523.25f, 0.12f}, {659.25f, 0.12f}, {783.99f, 0.12f}, {1046.5f, 0.4f}}, 0.35f));
  s.giftPick = Make("gift_pick", Concat(Chirp(880.0f, 1320.0f, 0.1f, 0.4f), Chirp(1320.0f, 1760.0f, 0.15f, 0.35f)));
  s.musicList.push_back(Make("track_morning", Melody({{523.25f, 0.3f}, {659.25f, 0.3f}, {783.99f, 0.3f},
                                                      {659.25f, 0.3f}, {523.25f, 0.6f}, {0.0f, 0.2f}},
                                                     0.2f)));
  s.musicList.push_back(Make("track_garden", Melody({{392.0f, 0.4f}, {440.0f, 0.2f}, {493.88f, 0.4f},
                                                     {587.33f, 0.6f}, {493.88f, 0.4f}, {0.0f, 0.2f}},
                                                    0.2f)));
  s.musicList.push_back(Make("track_evening", Melody({{349.23f, 0.5f}, {293.66f, 0.5f}, {261.63f, 0.5f},
                                                      {293.66f, 0.8f}, {0.0f, 0.3f}},
                                                     0.2f)));
  return s;
}

}  // namespace

const HomeSounds& GetHomeSounds() {
  static const HomeSounds sounds = Synthesise();
  return sounds;
}
