/*
 * Renders five short clips from lists of plain tones, once, on the first request, and returns the
 * same set by reference ever after.
 */
#include "content/audio/math_sounds.h"

#include "engine/audio/tone_generator.h"

#include <initializer_list>

namespace {

using P = TonePart;

MathSounds Make() {
  ToneGenerator tones(0);  // tones only: its random source is never drawn
  auto make = [&](const char* name, std::initializer_list<TonePart> parts) { return tones.Make(name, parts); };
  MathSounds s;
  // At 0.03 s this is the shortest clip of the set.
  s.tick = make("tick", {P::Tone(1760.0f, 0.03f, 0.4f)});
  s.wrong = make("wrong", {P::Tone(220.0f, 0.12f, 0.5f), P::Tone(165.0f, 0.18f, 0.5f)});
  // Three rising notes, 0.08 + 0.08 + 0.16 = 0.32 s; the game-over clip below falls instead and
  // takes 0.6 s.
  s.levelUp =
      make("levelUp", {P::Tone(523.25f, 0.08f, 0.5f), P::Tone(659.25f, 0.08f, 0.5f), P::Tone(783.99f, 0.16f, 0.5f)});
  s.bestScore = make("bestScore", {P::Tone(880.0f, 0.06f, 0.4f), P::Tone(1174.66f, 0.1f, 0.4f)});
  s.gameover =
      make("gameover", {P::Tone(392.0f, 0.15f, 0.5f), P::Tone(329.63f, 0.15f, 0.5f), P::Tone(261.63f, 0.3f, 0.5f)});
  return s;
}

}  // namespace

const MathSounds& GetMathSounds() {
  static const MathSounds sounds = Make();
  return sounds;
}
