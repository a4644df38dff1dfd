#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/math/vector3.h"
#include "engine/core/behaviour.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// Plays clips into the world's mixer (AudioSystem). Playback runs on unscaled time, so a time scale
// of 0 does not pause sound. Disabling the source, or deactivating its object, stops it.
class AudioSource : public Behaviour {
 public:
  // How many recent output frames GetOutputData can read.
  static constexpr int kOutputHistory = 8192;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A new clip stops the clip playing and rewinds.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);    // clamped to 0..24
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  // Plays the clip each time the source becomes enabled (on by default).
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
  void SetIgnoreListenerVolume(bool ignore) { ignoreListenerVolume_ = ignore; }

  // From the start while playing or paused; from time() when stopped.
  void Play();
  // Pauses the clip and every one-shot; UnPause resumes them.
  void Pause();
  void UnPause();
  // Stops the clip and every one-shot and rewinds.
  void Stop();
  // Mixes `clip` once on top of whatever plays, at the source's volume and pitch times `volumeScale`.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  // How many one-shots this source has started, and the clip name and volume scale of the latest.
  int oneShotCount() const { return oneShotCount_; }
  const std::string& lastOneShot() const { return lastOneShot_; }
  float lastOneShotScale() const { return lastOneShotScale_; }
  // Plays `clip` from a new object "One shot audio" at `position`, which goes once the clip's length
  // of scaled time has passed. A null clip does nothing and returns null.
  static AudioSource* PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume = 1.0f);

  // True while the clip or any one-shot sounds.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // The position in the clip, in seconds and in frames.
  float time() const;
  void SetTime(float seconds);
  int timeSamples() const;

  // The most recent `count` output samples of `channel` (0 left, 1 right) after this source's volume and
  // mute, before the listener volume; oldest first. Zeros where nothing sounded.
  void GetOutputData(float* samples, int count, int channel) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double position = 0.0;  // in clip frames
    float volumeScale = 1.0f;
  };

  bool CanPlay(const char* what) const;
  // Adds this source's next `frames` stereo output frames to `mix` (scaled by `listenerGain`) and
  // advances every voice by `dt` seconds.
  void Render(float* mix, int frames, double dt, float listenerGain);
  void RenderVoices(float* mix, int frames, double rate, float gain, float listenerGain);
  void Silence(int frames);
  bool sounding() const { return (playing_ || !oneShots_.empty()) && !paused_; }

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  float lastOneShotScale_ = 0.0f;
  bool playOnAwake_ = true;
  bool ignoreListenerVolume_ = false;

  double position_ = 0.0;  // in clip frames
  bool playing_ = false;
  bool paused_ = false;
  std::vector<Voice> oneShots_;
  int oneShotCount_ = 0;
  std::string lastOneShot_;

  std::vector<float> history_;  // kOutputHistory stereo frames, a ring
  int historyHead_ = 0;
  int silentFrames_ = kOutputHistory;  // trailing frames known silent, to skip rewriting zeros
};
