/*
 * Builds a playable chart over a click track. The track is rendered once, by copying one rendered
 * beat along a buffer of silence, and each new chart points to that same clip.
 */
#include "content/audio/guitar_songs.h"

#include "engine/audio/tone_generator.h"
#include "minigames/guitar/song_data.h"

#include <array>
#include <vector>

namespace {

constexpr int kRate = 11025;
constexpr int kSeconds = 20;
// One beat at 120 a minute: 60 / 120 = 0.5 s. It must agree with the song's BeatsPerMinute, or the
// clicks drift from the notes.
constexpr float kBeatSeconds = 0.5f;

std::shared_ptr<AudioClip> MakePracticeMusic() {
  ToneGenerator tones(0, kRate);  // tones only: its random source is never drawn
  const std::array<TonePart, 2> beat = {TonePart::Tone(660.0f, 0.08f, 0.4f), TonePart::Rest(kBeatSeconds - 0.08f)};
  const std::vector<float> click = tones.Render(beat);
  auto clip = AudioClip::Create("Practice", kRate * kSeconds, 1, kRate);
  std::vector<float> samples(static_cast<std::size_t>(kRate * kSeconds), 0.0f);
  // 11025 * 0.5 = 5512.5 is cut to 5512 samples. Forty beats then fill 220480 of the 220500
  // samples, and a last click starts in the remaining 20, so the copy below must also stop at the
  // buffer's end.
  const std::size_t step = static_cast<std::size_t>(kRate * kBeatSeconds);
  for (std::size_t at = 0; at < samples.size(); at += step)
    for (std::size_t i = 0; i < click.size() && i < step && at + i < samples.size(); ++i) samples[at + i] = click[i];
  clip->SetData(samples.data(), static_cast<int>(samples.size()), 0);
  return clip;
}

}  // namespace

std::shared_ptr<SongData> MakePracticeSong() {
  static const std::shared_ptr<AudioClip> music = MakePracticeMusic();
  auto song = std::make_shared<SongData>();
  song->Name = "Practice";
  song->Band = "cathome";
  song->BeatsPerMinute = 120.0f;
  song->AudioStartBeatOffset = 0.0f;
  song->BackgroundTrack = music;
  // The string is the distance from beat 8 modulo 5: beat 12 gives 4, beat 13 starts again at 0,
  // and beat 31 ends on 3.
  for (int beat = 8; beat <= 31; ++beat) song->AddNote(static_cast<float>(beat), (beat - 8) % 5, 0.0f);
  // Held from beat 34 to 36, this ends at 18 s, inside the 20 s of music.
  song->AddNote(34.0f, 0, 2.0f);
  return song;
}
