#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>

// The breakout game's sounds, made once on first use by the engine's tone generator.
struct BreakoutSounds {
  std::shared_ptr<AudioClip> start, failed, hit, pickup, music;
};

const BreakoutSounds& GetBreakoutSounds();
