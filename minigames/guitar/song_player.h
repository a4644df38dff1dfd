#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"

#include <memory>

class SongData;

// The song clock: plays a song's music on the audio source of its object and counts the song's beat.
// The clock runs on frame time, so notes move smoothly, and takes the music's time only when the two
// drift apart by more than 0.1 s. With a start offset the clock starts that many beats before the music.
class SongPlayer : public Behaviour {
 public:
  static constexpr int ExecutionOrder = -10;  // before the gameplay reads the beat
  static constexpr float kMaxDrift = 0.1f;
  static constexpr float kUncorrectedEnd = 3.0f;  // the music may already have wrapped in its last seconds

  std::shared_ptr<SongData> Song;
  float SmoothAudioTime = 0.0f;
  bool WasPlaying = false;
  bool IsSongPlaying = false;

  void Awake() override;
  void Update() override;

  void SetSong(std::shared_ptr<SongData> song);
  void Play();
  Routine PlayDelayed(float delay);
  void Pause();
  void Stop();
  bool IsPlaying() const { return IsSongPlaying; }
  float GetCurrentBeat(bool songDataEditor = false);

  AudioSource* source() const { return source_.get(); }

  static void RegisterMethods(MethodTable& t);

 private:
  void UpdateSmoothAudioTime();
  void OnSongStopped();
  bool IsSmoothAudioTimeOff() const;
  void CorrectSmoothAudioTime();
  float ClipLength() const;

  Handle<AudioSource> source_;
};
