#pragma once

#include "engine/audio/audio_clip.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// RIFF/WAVE files. Reading takes PCM 8/16/24/32-bit and 32-bit float, mono or stereo, any rate,
// plain or extensible format headers. Anything malformed or truncated is an error in the log and no clip.
std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes, std::string clipName);
// The clip is named after the file's stem.
std::shared_ptr<AudioClip> ReadWavFile(const std::filesystem::path& path);

// 16-bit PCM; samples are interleaved, clamped to -1..1. `count` is the number of floats.
std::string EncodeWav16(const float* samples, std::size_t count, int channels, int frequency);
// False, with an error in the log, when the arguments are bad or the file cannot be written.
bool WriteWavFile16(const std::filesystem::path& path, const float* samples, std::size_t count, int channels,
                    int frequency);
