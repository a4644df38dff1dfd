/*
 * Keeps one process-wide volume; NaN becomes 0 first, because std::clamp would let it through.
 */
#include "engine/audio/audio_listener.h"

#include "engine/core/statics.h"

#include <algorithm>
#include <cmath>

namespace {
StaticValue<float> g_volume{1.0f};
}  // namespace

float AudioListener::volume() { return g_volume; }

void AudioListener::SetVolume(float volume) { g_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }
