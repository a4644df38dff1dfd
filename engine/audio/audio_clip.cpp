/*
 * Holds a block of interleaved floats, fixed in size at creation, and copies ranges out of and
 * into it. Create is the gate that keeps all dimensions positive, which the modulo and division
 * elsewhere depend on. GetData and SetData share one argument check and one wrapping walk, and
 * differ in the direction of the copy.
 */
#include "engine/audio/audio_clip.h"

#include "engine/debug/log.h"

#include <algorithm>
#include <cstdint>

namespace {
// Keeps clips well inside what an int index can address.
constexpr std::int64_t kMaxFloats = std::int64_t(1) << 30;
}  // namespace

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      samples_(samples),
      data_(static_cast<std::size_t>(samples) * static_cast<std::size_t>(channels), 0.0f) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
  // The product is taken in 64 bits, because two ints could overflow before the limit is checked.
  if (lengthSamples <= 0 || channels <= 0 || frequency <= 0 ||
      std::int64_t(lengthSamples) * channels > kMaxFloats) {
    Debug::LogError("AudioClip.Create '" + name + "': length " + std::to_string(lengthSamples) + ", channels " +
                    std::to_string(channels) + " and frequency " + std::to_string(frequency) +
                    " must be positive and not too large");
    return nullptr;
  }
  // The constructor is private, so make_shared could not reach it.
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), lengthSamples, channels, frequency));
}

bool AudioClip::CheckArgs(const char* what, const void* buffer, int count, int offsetSamples) const {
  // A null buffer passes when the count is zero, as nothing would be copied.
  if (count < 0 || offsetSamples < 0 || (count > 0 && !buffer)) {
    Debug::LogError(std::string("AudioClip.") + what + " '" + name_ + "': bad buffer, count " +
                    std::to_string(count) + " or offset " + std::to_string(offsetSamples));
    return false;
  }
  return true;
}

// Walks the interleaved floats [offset, offset + count) of the clip, wrapping past its end, as spans:
// `copy(at, done, n)` covers n floats at clip index `at` and buffer index `done`.
template <class F>
void AudioClip::ForEachWrappedSpan(int count, int offsetSamples, F copy) const {
  const std::size_t total = data_.size();
  // The offset counts frames but the index counts floats. With 4 stereo frames, offset 5 and count
  // 10, at is (5 % 4) * 2 = 2: the first span covers 6 floats, the second 4 from index 0.
  std::size_t at = (static_cast<std::size_t>(offsetSamples) % static_cast<std::size_t>(samples_)) *
                   static_cast<std::size_t>(channels_);
  std::size_t done = 0;
  while (done < static_cast<std::size_t>(count)) {
    const std::size_t n = std::min(static_cast<std::size_t>(count) - done, total - at);
    copy(at, done, n);
    done += n;
    // A count longer than the clip goes round again, so in SetData later floats overwrite earlier
    // ones.
    at = 0;
  }
}

bool AudioClip::GetData(float* out, int count, int offsetSamples) const {
  if (!CheckArgs("GetData", out, count, offsetSamples)) return false;
  ForEachWrappedSpan(count, offsetSamples, [&](std::size_t at, std::size_t done, std::size_t n) {
    std::copy_n(data_.data() + at, n, out + done);
  });
  return true;
}

bool AudioClip::SetData(const float* in, int count, int offsetSamples) {
  if (!CheckArgs("SetData", in, count, offsetSamples)) return false;
  ForEachWrappedSpan(count, offsetSamples, [&](std::size_t at, std::size_t done, std::size_t n) {
    std::copy_n(in + done, n, data_.data() + at);
  });
  return true;
}
