#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>
#include <string>
#include <vector>

// A mono clip of `seconds` at `rate` holding a constant level.
inline std::shared_ptr<AudioClip> ConstantClip(const std::string& name, float seconds, float level = 0.5f,
                                               int rate = 1000) {
  const int n = static_cast<int>(seconds * static_cast<float>(rate));
  auto clip = AudioClip::Create(name, n, 1, rate);
  std::vector<float> data(static_cast<std::size_t>(n), level);
  clip->SetData(data.data(), n, 0);
  return clip;
}
