/*
 * Keeps one clip voice and a list of one-shot voices, and adds them to the stereo buffer that
 * AudioSystem passes in. Awake registers the source with that system and OnDestroy removes it.
 * Render mixes from the current positions and then moves them on, so a muted source still
 * advances. The same output goes into a ring of recent frames, which GetOutputData reads.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/resample.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/debug/log.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMaxPitch = 24.0f;

float Clamp(float v, float lo, float hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves its playback and position alone.
  if (clip == clip_) return;
  clip_ = std::move(clip);
  playing_ = false;
  position_ = 0.0;
  // The pause flag is shared with the one-shots; clearing it while some are held would resume
  // them.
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
  // SetTime can leave the position exactly at the end, where playback would finish without a
  // sound.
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
  ++oneShotCount_;
  lastOneShot_ = clip->name();
  // There is no upper limit here, so a scale above 1 makes a one-shot louder than the source's
  // volume.
  lastOneShotScale_ = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
  // The voice shares ownership of the clip, so the caller may drop its pointer. On a paused source
  // it waits for the pause to end.
  oneShots_.push_back(Voice{std::move(clip), 0.0, lastOneShotScale_});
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
  // The newest frame lies just before historyHead_. With head 100 and count 300 the read starts at
  // (100 - 300 + 8192) % 8192 = 7992, runs to 8191 and goes on through 0..99. Adding the ring size
  // keeps the dividend from going negative.
  int at = (historyHead_ - count + kOutputHistory) % kOutputHistory;
  for (int i = 0; i < count; ++i) {
    samples[i] = history_[2 * at + channel];
    at = (at + 1) % kOutputHistory;
  }
}

void AudioSource::Awake() { gameObject()->world().System<AudioSystem>().Add(this); }

void AudioSource::OnEnable() {
  // The clip test avoids Play's warning on a source that has none yet.
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { gameObject()->world().System<AudioSystem>().Remove(this); }

void AudioSource::Silence(int frames) {
  // An unallocated ring already reads as zeros, and one that has been silent for a whole lap needs
  // no more writing.
  if (silentFrames_ >= kOutputHistory || history_.empty()) return;
  const int keep = std::min(frames, kOutputHistory);
  // The zeros may cross the ring's end: with head 8000 and keep 800, 192 frames go at the end and
  // 608 at the start.
  const int first = std::min(keep, kOutputHistory - historyHead_);
  std::fill_n(history_.data() + 2 * historyHead_, 2 * first, 0.0f);
  std::fill_n(history_.data(), 2 * (keep - first), 0.0f);
  historyHead_ = (historyHead_ + keep) % kOutputHistory;
  silentFrames_ += keep;
}

void AudioSource::Render(float* mix, int frames, double dt, float listenerGain) {
  if (!sounding()) {
    Silence(frames);
    return;
  }
  const float gain = mute_ ? 0.0f : volume_;
  // Times a clip's frequency, this gives clip frames per output frame: pitch 2 at 44100 Hz steps 2
  // * 44100 / 48000 = 1.8375.
  const double rate = static_cast<double>(pitch_) / AudioSystem::kOutputRate;
  if (gain > 0.0f && frames > 0) {
    RenderVoices(mix, frames, rate, gain, ignoreListenerVolume_ ? 1.0f : listenerGain);
  } else {
    Silence(frames);
  }

  if (playing_ && clip_) {
    // Moves by elapsed time, not by frames rendered, so rounding to whole output frames does not
    // add up.
    position_ += dt * pitch_ * clip_->frequency();
    const double n = static_cast<double>(clip_->samples());
    if (position_ >= n) {
      if (loop_) {
        // A long dt can cover several loops, which a single subtraction would not undo.
        position_ = std::fmod(position_, n);
      } else {
        playing_ = false;
        position_ = 0.0;
      }
    }
  }
  for (Voice& v : oneShots_) v.position += dt * pitch_ * v.clip->frequency();
  std::erase_if(oneShots_, [](const Voice& v) { return v.position >= static_cast<double>(v.clip->samples()); });
}

// The voices render straight into the output history, a stretch of the ring at a time, and each stretch is then
// added to the mix: no copy in between.
void AudioSource::RenderVoices(float* mix, int frames, double rate, float gain, float listenerGain) {
  // The ring is allocated at the first audible render, so a source that stays silent does without
  // it.
  if (history_.empty()) history_.assign(2 * kOutputHistory, 0.0f);
  for (int done = 0; done < frames;) {
    const int n = std::min(frames - done, kOutputHistory - historyHead_);
    float* span = history_.data() + 2 * historyHead_;
    // The span still holds output from a lap ago, and the voices add to it.
    std::fill_n(span, 2 * n, 0.0f);
    if (playing_ && clip_) {
      const double step = rate * clip_->frequency();
      // position_ stays put until Render has mixed everything, so a second stretch must add the
      // done frames itself.
      MixResampled(*clip_, position_ + done * step, step, loop_, n, gain, span);
    }
    for (const Voice& v : oneShots_) {
      if (!(v.volumeScale > 0.0f)) continue;
      const double step = rate * v.clip->frequency();
      MixResampled(*v.clip, v.position + done * step, step, false, n, gain * v.volumeScale, span);
    }
    AddScaled(mix + 2 * done, span, 2 * n, listenerGain);
    historyHead_ = (historyHead_ + n) % kOutputHistory;
    done += n;
  }
  silentFrames_ = 0;
}

AudioSource* AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume) {
  if (!clip) return nullptr;
  GameObject* go = GameObject::Create("One shot audio");
  go->transform()->SetPosition(position);
  auto* source = go->AddComponent<AudioSource>();
  source->SetVolume(volume);
  // The length is read before the move below empties the pointer.
  const float length = clip->length();
  source->SetClip(std::move(clip));
  source->Play();
  Object::Destroy(go, length);
  return source;
}
