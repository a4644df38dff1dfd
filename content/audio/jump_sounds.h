#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>

// The jump game's sounds, made once on first use by the engine's tone generator.
struct JumpSounds {
  std::shared_ptr<AudioClip> button, hitItem, jump, gameOver, tick;
};

const JumpSounds& GetJumpSounds();
