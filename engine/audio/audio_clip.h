#pragma once

#include <memory>
#include <string>
#include <vector>

// Sound data in memory: interleaved float samples in -1..1. Shared between the sources that play it.
// Offsets and lengths in "samples" count frames (one sample per channel); GetData/SetData counts are floats.
class AudioClip {
 public:
  // Null, with an error in the log, unless every argument is positive.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  int samples() const { return samples_; }
  float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }

  // Copy `count` floats out of / into the clip starting at frame `offsetSamples`, wrapping past the end
  // to the start. False, with an error in the log, for a negative count or offset or a null buffer.
  bool GetData(float* out, int count, int offsetSamples) const;
  bool SetData(const float* in, int count, int offsetSamples);

  const std::vector<float>& data() const { return data_; }

 private:
  AudioClip(std::string name, int samples, int channels, int frequency);
  bool CheckArgs(const char* what, const void* buffer, int count, int offsetSamples) const;
  template <class F> void ForEachWrappedSpan(int count, int offsetSamples, F copy) const;

  std::string name_;
  int channels_;
  int frequency_;
  int samples_;
  std::vector<float> data_;
};
