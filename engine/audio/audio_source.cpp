#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/debug/log.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMaxPitch = 3.0f;

float Clamp(float v, float lo, float hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }

// Adds `frames` stereo output frames of `clip` to `out`, reading from frame `pos` and stepping `step` clip frames
// per output frame with linear interpolation. A mono clip feeds both sides; past the end of a one-shot is silence.
void MixVoice(const AudioClip& clip, double pos, double step, bool loop, int frames, float gain, float* out) {
  const float* d = clip.data().data();
  const int ch = clip.channels();
  const double n = static_cast<double>(clip.samples());
  const int right = ch > 1 ? 1 : 0;
  if (loop) pos = std::fmod(pos, n);
  for (int j = 0; j < frames; ++j) {
    if (pos >= n) {
      if (!loop) return;
      pos -= n;
      if (pos >= n) pos = std::fmod(pos, n);
    }
    const auto i0 = static_cast<std::int64_t>(pos);
    const float frac = static_cast<float>(pos - static_cast<double>(i0));
    std::int64_t i1 = i0 + 1;
    const bool pastEnd = i1 >= clip.samples();
    if (pastEnd) i1 = 0;
    const float* a = d + i0 * ch;
    const float* b = d + i1 * ch;
    const float bl = pastEnd && !loop ? 0.0f : b[0];
    const float br = pastEnd && !loop ? 0.0f : b[right];
    out[2 * j] += (a[0] + (bl - a[0]) * frac) * gain;
    out[2 * j + 1] += (a[right] + (br - a[right]) * frac) * gain;
    pos += step;
  }
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  clip_ = std::move(clip);
  playing_ = false;
  position_ = 0.0;
  if (oneShots_.empty()) paused_ = false;
}

void AudioSource::SetVolume(float volume) { volume_ = Clamp(volume, 0.0f, 1.0f); }
void AudioSource::SetPitch(float pitch) { pitch_ = Clamp(pitch, 0.0f, kMaxPitch); }

bool AudioSource::CanPlay(const char* what) const {
  if (!isActiveAndEnabled() || !awoken()) {
    Debug::LogWarning(std::string("AudioSource.") + what + " on '" + name() +
                      "': the source is disabled or its object inactive");
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  if (!clip_) {
    Debug::LogWarning("AudioSource.Play on '" + name() + "': no clip");
    return;
  }
  if (playing_ || paused_) position_ = 0.0;
  if (position_ >= clip_->samples()) position_ = 0.0;
  playing_ = true;
  paused_ = false;
}

void AudioSource::Pause() {
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  position_ = 0.0;
  oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!CanPlay("PlayOneShot")) return;
  if (!clip) {
    Debug::LogWarning("AudioSource.PlayOneShot on '" + name() + "': no clip");
    return;
  }
  oneShots_.push_back(Voice{std::move(clip), 0.0, std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale)});
}

bool AudioSource::isPlaying() const { return sounding(); }

float AudioSource::time() const {
  return clip_ ? static_cast<float>(position_ / static_cast<double>(clip_->frequency())) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  if (!clip_ || std::isnan(seconds)) return;
  position_ = std::clamp(static_cast<double>(seconds) * clip_->frequency(), 0.0, static_cast<double>(clip_->samples()));
}

int AudioSource::timeSamples() const { return static_cast<int>(position_); }

void AudioSource::GetOutputData(float* samples, int count, int channel) const {
  if (!samples || count < 0 || count > kOutputHistory || channel < 0 || channel > 1) {
    Debug::LogError("AudioSource.GetOutputData on '" + name() + "': count must be 0.." +
                    std::to_string(kOutputHistory) + " and channel 0 or 1");
    if (samples && count > 0) std::fill_n(samples, count, 0.0f);
    return;
  }
  if (history_.empty()) {
    std::fill_n(samples, count, 0.0f);
    return;
  }
  int at = (historyHead_ - count + kOutputHistory) % kOutputHistory;
  for (int i = 0; i < count; ++i) {
    samples[i] = history_[2 * at + channel];
    at = (at + 1) % kOutputHistory;
  }
}

void AudioSource::Awake() { gameObject()->world().System<AudioSystem>().Add(this); }

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { gameObject()->world().System<AudioSystem>().Remove(this); }

void AudioSource::Remember(const float* stereo, int frames) {
  if (history_.empty()) history_.assign(2 * kOutputHistory, 0.0f);
  const int keep = std::min(frames, kOutputHistory);
  const float* from = stereo + 2 * (frames - keep);
  for (int i = 0; i < keep; ++i) {
    history_[2 * historyHead_] = from[2 * i];
    history_[2 * historyHead_ + 1] = from[2 * i + 1];
    historyHead_ = (historyHead_ + 1) % kOutputHistory;
  }
  silentFrames_ = 0;
}

void AudioSource::Silence(int frames) {
  if (silentFrames_ >= kOutputHistory || history_.empty()) return;
  const int keep = std::min(frames, kOutputHistory);
  for (int i = 0; i < keep; ++i) {
    history_[2 * historyHead_] = 0.0f;
    history_[2 * historyHead_ + 1] = 0.0f;
    historyHead_ = (historyHead_ + 1) % kOutputHistory;
  }
  silentFrames_ += keep;
}

void AudioSource::Render(float* mix, int frames, double dt, float listenerGain, std::vector<float>& scratch) {
  if (!sounding()) {
    Silence(frames);
    return;
  }
  const float gain = mute_ ? 0.0f : volume_;
  const double rate = static_cast<double>(pitch_) / AudioSystem::kOutputRate;
  const bool audible = gain > 0.0f && frames > 0;
  if (audible && scratch.capacity() == 0) scratch.reserve(AudioSystem::kOutputRate / 5 * AudioSystem::kOutputChannels);
  if (audible) scratch.assign(2 * static_cast<std::size_t>(frames), 0.0f);

  if (playing_ && clip_) {
    if (audible) MixVoice(*clip_, position_, rate * clip_->frequency(), loop_, frames, gain, scratch.data());
    position_ += dt * pitch_ * clip_->frequency();
    const double n = static_cast<double>(clip_->samples());
    if (position_ >= n) {
      if (loop_) {
        position_ = std::fmod(position_, n);
      } else {
        playing_ = false;
        position_ = 0.0;
      }
    }
  }
  for (Voice& v : oneShots_) {
    if (audible && v.volumeScale > 0.0f) {
      MixVoice(*v.clip, v.position, rate * v.clip->frequency(), false, frames, gain * v.volumeScale, scratch.data());
    }
    v.position += dt * pitch_ * v.clip->frequency();
  }
  std::erase_if(oneShots_, [](const Voice& v) { return v.position >= static_cast<double>(v.clip->samples()); });

  if (!audible) {
    Silence(frames);
    return;
  }
  Remember(scratch.data(), frames);
  const float g = ignoreListenerVolume_ ? 1.0f : listenerGain;
  for (int i = 0; i < 2 * frames; ++i) mix[i] += scratch[i] * g;
}
