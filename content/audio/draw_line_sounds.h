#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>

// The draw-line board's two sounds, made once on first use: a step of a line and a joined pair.
struct DrawLineSounds {
  std::shared_ptr<AudioClip> waterBubble, connected;
};

const DrawLineSounds& GetDrawLineSounds();
