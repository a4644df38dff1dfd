#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>

// The math quiz's sounds, made once on first use by the engine's tone generator: the bar's tick and four
// effects.
struct MathSounds {
  std::shared_ptr<AudioClip> tick, wrong, levelUp, bestScore, gameover;
};

const MathSounds& GetMathSounds();
