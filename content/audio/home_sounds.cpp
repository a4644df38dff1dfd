/*
 * Renders the home's effects and music tracks from lists of tones, sweeps, noise and rests. One
 * seeded generator makes a whole set in a single pass. Callers can share the set kept in a
 * function-local static or have a separate one rendered, whose clips are different objects with
 * the same recipes.
 */
#include "content/audio/home_sounds.h"

#include "engine/audio/tone_generator.h"

#include <cstdint>
#include <initializer_list>

namespace {

using P = TonePart;

// The generator's own seed: every run makes the same noise.
constexpr std::uint32_t kSoundSeed = 7;

}  // namespace

HomeSounds MakeHomeSounds() {
  // A new generator for each set starts again from the same seed, so a fresh set repeats the noise
  // of the shared one.
  ToneGenerator tones(kSoundSeed);
  auto make = [&](const char* name, std::initializer_list<TonePart> parts) { return tones.Make(name, parts); };
  HomeSounds s;
  s.buttonClick = make("button_click", {P::Sweep(1800.0f, 1200.0f, 0.04f, 0.5f)});
  // The swipes come in mirrored pairs: left falls from 900 to 500 Hz and right climbs back over
  // the same range; front and back do likewise between 700 and 1100 Hz.
  s.left = make("swipe_left", {P::Sweep(900.0f, 500.0f, 0.25f, 0.4f)});
  s.right = make("swipe_right", {P::Sweep(500.0f, 900.0f, 0.25f, 0.4f)});
  s.front = make("swipe_front", {P::Sweep(700.0f, 1100.0f, 0.22f, 0.4f)});
  s.back = make("swipe_back", {P::Sweep(1100.0f, 700.0f, 0.22f, 0.4f)});
  s.leftleg = make("tap_left_leg", {P::Sweep(660.0f, 880.0f, 0.18f, 0.4f)});
  s.rightleg = make("tap_right_leg", {P::Sweep(880.0f, 660.0f, 0.18f, 0.4f)});
  // The second sweep starts at 780 Hz, where the first ends, so the pitch climbs without a jump
  // from 520 to 1040 Hz.
  s.head = make("tap_head", {P::Sweep(520.0f, 780.0f, 0.15f, 0.4f), P::Sweep(780.0f, 1040.0f, 0.15f, 0.4f)});
  s.body = make("tap_body", {P::Sweep(300.0f, 450.0f, 0.3f, 0.45f)});
  // Two bursts with a gap between them, 0.08 + 0.05 + 0.08 = 0.21 s. These are the set's only
  // noise parts.
  s.eatfood = make("eat_food", {P::Noise(0.08f, 0.35f), P::Rest(0.05f), P::Noise(0.08f, 0.35f)});
  s.sleep = make("sleep_idle", {P::Sweep(220.0f, 180.0f, 0.9f, 0.25f)});
  s.towake = make("wake_up", {P::Sweep(330.0f, 660.0f, 0.5f, 0.35f)});
  s.levelUp = make("level_up", {P::Tone(523.25f, 0.12f, 0.35f), P::Tone(659.25f, 0.12f, 0.35f),
                                P::Tone(783.99f, 0.12f, 0.35f), P::Tone(1046.5f, 0.4f, 0.35f)});
  s.giftPick = make("gift_pick", {P::Sweep(880.0f, 1320.0f, 0.1f, 0.4f), P::Sweep(1320.0f, 1760.0f, 0.15f, 0.35f)});
  // The same sweep twice: the pitch drops back to 600 Hz in the middle, which makes two separate
  // calls.
  s.gather = make("gather_call", {P::Sweep(600.0f, 900.0f, 0.2f, 0.4f), P::Sweep(600.0f, 900.0f, 0.2f, 0.4f)});
  s.pickup = make("coin_pickup", {P::Tone(1300.0f, 0.06f, 0.35f), P::Tone(1750.0f, 0.12f, 0.35f)});
  // The order of these additions fixes each track's index in musicList. This one lasts 4 * 0.3 +
  // 0.6 + 0.2 = 2 s, and the closing rest leaves silence after the last note.
  s.musicList.push_back(make("track_morning", {P::Tone(523.25f, 0.3f, 0.2f), P::Tone(659.25f, 0.3f, 0.2f),
                                               P::Tone(783.99f, 0.3f, 0.2f), P::Tone(659.25f, 0.3f, 0.2f),
                                               P::Tone(523.25f, 0.6f, 0.2f), P::Rest(0.2f)}));
  s.musicList.push_back(make("track_garden", {P::Tone(392.0f, 0.4f, 0.2f), P::Tone(440.0f, 0.2f, 0.2f),
                                              P::Tone(493.88f, 0.4f, 0.2f), P::Tone(587.33f, 0.6f, 0.2f),
                                              P::Tone(493.88f, 0.4f, 0.2f), P::Rest(0.2f)}));
  // Three notes of 0.5 s, one of 0.8 s and a 0.3 s rest make 2.6 s, the longest of the three
  // tracks.
  s.musicList.push_back(make("track_evening", {P::Tone(349.23f, 0.5f, 0.2f), P::Tone(293.66f, 0.5f, 0.2f),
                                               P::Tone(261.63f, 0.5f, 0.2f), P::Tone(293.66f, 0.8f, 0.2f),
                                               P::Rest(0.3f)}));
  return s;
}

const HomeSounds& GetHomeSounds() {
  static const HomeSounds sounds = MakeHomeSounds();
  return sounds;
}
