/*
 * Renders five short clips from lists of tones and sweeps, once, on the first request; a
 * function-local static then hands the same set to every caller.
 */
#include "content/audio/jump_sounds.h"

#include "engine/audio/tone_generator.h"

#include <initializer_list>

namespace {

using P = TonePart;

JumpSounds Make() {
  ToneGenerator tones(0);  // tones only: its random source is never drawn
  auto make = [&](const char* name, std::initializer_list<TonePart> parts) { return tones.Make(name, parts); };
  JumpSounds s;
  s.button = make("button", {P::Tone(1046.5f, 0.05f, 0.4f)});
  s.hitItem = make("hitItem", {P::Tone(1318.5f, 0.06f, 0.4f), P::Tone(1760.0f, 0.1f, 0.4f)});
  // One sweep up an octave, from 330 to 660 Hz.
  s.jump = make("jump", {P::Sweep(330.0f, 660.0f, 0.2f, 0.4f)});
  // Three falling notes, the last held longest: 0.15 + 0.15 + 0.4 = 0.7 s.
  s.gameOver =
      make("gameOver", {P::Tone(392.0f, 0.15f, 0.5f), P::Tone(311.13f, 0.15f, 0.5f), P::Tone(233.08f, 0.4f, 0.5f)});
  s.tick = make("tick", {P::Tone(1760.0f, 0.03f, 0.4f)});
  return s;
}

}  // namespace

const JumpSounds& GetJumpSounds() {
  static const JumpSounds sounds = Make();
  return sounds;
}
