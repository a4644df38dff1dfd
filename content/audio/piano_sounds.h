#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>

// The piano's three instruments, made once on first use: 2 s mono clips at 48000 Hz, each its own mix of
// partials under its own envelope, the fundamental the strongest. Instrument 1 sounds G4 (391.995 Hz) at its
// recorded rate, instrument 2 A3 (220 Hz), instrument 3 F#4 (369.994 Hz), so with the piano's offsets every key
// sounds 110 * 2^(pitch / 12) Hz.
struct PianoSounds {
  static constexpr int kRate = 48000;
  static constexpr float kSeconds = 2.0f;
  std::shared_ptr<AudioClip> instrument1, instrument2, instrument3;
};

const PianoSounds& GetPianoSounds();
