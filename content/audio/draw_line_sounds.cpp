/*
 * Renders two short clips from arrays of tone parts and keeps them in a function-local static, so
 * every caller shares the same clips.
 */
#include "content/audio/draw_line_sounds.h"

#include "engine/audio/tone_generator.h"

namespace {

DrawLineSounds Make() {
  ToneGenerator tones(0);  // tones only: its random source is never drawn
  DrawLineSounds s;
  const TonePart bubble[] = {TonePart::Tone(660.0f, 0.04f, 0.3f)};
  // Two rising notes, 0.06 s and 0.1 s, 0.16 s together.
  const TonePart joined[] = {TonePart::Tone(784.0f, 0.06f, 0.4f), TonePart::Tone(1046.5f, 0.1f, 0.4f)};
  s.waterBubble = tones.Make("waterBubble", bubble);
  s.connected = tones.Make("connected", joined);
  return s;
}

}  // namespace

const DrawLineSounds& GetDrawLineSounds() {
  static const DrawLineSounds sounds = Make();
  return sounds;
}
