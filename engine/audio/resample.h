#pragma once

#include "engine/audio/audio_clip.h"

// Adds `frames` interleaved stereo frames of `clip` to `out`: output frame k plays clip frame `pos` + k·`step`
// (`step` >= 0), each the linear interpolation of the two clip frames around it, times `gain`. A mono clip feeds
// both sides; of more channels, the first two play. A looping clip wraps past its end to the start; otherwise
// the last frame fades toward silence and past the end nothing is added.
//
// Inside the clip the frames go four at a time through a fixed-point position of 2^-20 frame, re-anchored
// every 128 frames (steps up to 8), so a position is never more than 1e-4 frame off; only the frames next to
// the clip's end take the exact path.
void MixResampled(const AudioClip& clip, double pos, double step, bool loop, int frames, float gain, float* out);

// to[i] += from[i] · gain for i < count.
void AddScaled(float* to, const float* from, int count, float gain);
