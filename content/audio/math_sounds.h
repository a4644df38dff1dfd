#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>

// The math quiz's sounds, synthesised once on first use: the bar's tick and four effects.
struct MathSounds {
  std::shared_ptr<AudioClip> tick, wrong, levelUp, bestScore, gameover;
};

const MathSounds& GetMathSounds();
