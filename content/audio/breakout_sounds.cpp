/*
 * Renders five clips from lists of tone parts, each part following the one before it. A
 * function-local static holds the set, so the first request pays for the rendering and later ones
 * get the same clips.
 */
#include "content/audio/breakout_sounds.h"

#include "engine/audio/tone_generator.h"

#include <initializer_list>

namespace {

using P = TonePart;

BreakoutSounds Make() {
  ToneGenerator tones(0);  // tones only: its random source is never drawn
  auto make = [&](const char* name, std::initializer_list<TonePart> parts) { return tones.Make(name, parts); };
  BreakoutSounds s;
  s.start = make("break_start", {P::Tone(659.25f, 0.08f, 0.5f), P::Tone(987.77f, 0.12f, 0.5f)});
  s.failed = make("break_failed", {P::Tone(293.66f, 0.2f, 0.5f), P::Tone(220.0f, 0.3f, 0.5f)});
  s.hit = make("break_hit", {P::Tone(880.0f, 0.05f, 0.4f)});
  s.pickup = make("break_pickup", {P::Sweep(440.0f, 1320.0f, 0.25f, 0.4f)});
  // Four notes of 0.4 s give a 1.6 s phrase, at a lower level than the effects.
  s.music = make("break_music", {P::Tone(261.63f, 0.4f, 0.2f), P::Tone(329.63f, 0.4f, 0.2f),
                                 P::Tone(392.0f, 0.4f, 0.2f), P::Tone(329.63f, 0.4f, 0.2f)});
  return s;
}

}  // namespace

const BreakoutSounds& GetBreakoutSounds() {
  // The language runs this initialiser once, even if threads race to the first call.
  static const BreakoutSounds sounds = Make();
  return sounds;
}
