/*
 * Keeps a song clock beside the audio source. SetSong loads the clip and sets the clock, below
 * zero when the song has a start offset, so it must come before Play, which starts the music at
 * once or after that lead-in. Update then adds frame time, brings the clock back to the music when
 * they drift apart, and tells GuitarGameplay when the clip has ended.
 */
#include "minigames/guitar/song_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/debug/log.h"
#include "engine/time/time.h"
#include "minigames/guitar/guitar_gameplay.h"
#include "minigames/guitar/my_math.h"
#include "minigames/guitar/song_data.h"

#include <cmath>

void SongPlayer::RegisterMethods(MethodTable& t) { t.Add("PlayDelayed", &SongPlayer::PlayDelayed); }

void SongPlayer::Awake() { source_ = gameObject()->GetComponent<AudioSource>(); }

void SongPlayer::SetSong(std::shared_ptr<SongData> song) {
  Song = std::move(song);
  if (AudioSource* s = source_.get()) {
    s->SetTime(0.0f);
    s->SetClip(Song ? Song->BackgroundTrack : nullptr);
    s->SetPitch(1.0f);
  }
  // At 120 beats per minute an offset of 4 beats sets the clock to -2 seconds, which Play turns
  // into a delay of 2 seconds.
  SmoothAudioTime = Song ? -MyMath::BeatsToSeconds(Song->AudioStartBeatOffset, Song->BeatsPerMinute) : 0.0f;
}

void SongPlayer::Play() {
  AudioSource* s = source_.get();
  if (!Song || !s || !s->clip()) {
    Debug::LogError("SongPlayer: no song with music to play");
    return;
  }
  IsSongPlaying = true;
  if (SmoothAudioTime < 0.0f) {
    StartCoroutine(PlayDelayed(-SmoothAudioTime));
    return;
  }
  // The source's Play starts a paused clip over, so a paused song resumes where it stopped.
  if (s->isPaused()) s->UnPause();
  else s->Play();
  SmoothAudioTime = s->time();
}

Routine SongPlayer::PlayDelayed(float delay) {
  co_await WaitForSeconds{delay};
  if (AudioSource* s = source_.get()) s->Play();
}

void SongPlayer::Pause() {
  IsSongPlaying = false;
  if (AudioSource* s = source_.get()) s->Pause();
}

void SongPlayer::Stop() {
  StopAllCoroutines();  // a music start still waiting for its lead-in
  if (AudioSource* s = source_.get()) s->Stop();
  WasPlaying = false;
  IsSongPlaying = false;
}

float SongPlayer::GetCurrentBeat(bool songDataEditor) {
  if (!Song) return 0.0f;
  // This overwrites the clock itself, not just the value returned.
  if (songDataEditor)
    if (AudioSource* s = source_.get()) SmoothAudioTime = s->time();
  // With an offset of 4 at 120 beats per minute, the clock starts at beat -8, the music at beat
  // -4, and the chart's beat 0 falls 2 seconds into the music.
  return MyMath::SecondsToBeats(SmoothAudioTime, Song->BeatsPerMinute) - Song->AudioStartBeatOffset;
}

void SongPlayer::Update() {
  if (IsSongPlaying) UpdateSmoothAudioTime();
}

float SongPlayer::ClipLength() const {
  AudioSource* s = source_.get();
  return s && s->clip() ? s->clip()->length() : 0.0f;
}

void SongPlayer::UpdateSmoothAudioTime() {
  WasPlaying = true;
  SmoothAudioTime += Time::deltaTime();
  const float length = ClipLength();
  if (SmoothAudioTime >= length) {
    // The clock may get to the end a little before the source does. Holding it at the length keeps
    // the beat from running on while later frames check again.
    SmoothAudioTime = length;
    OnSongStopped();
    if (!IsSongPlaying) return;
  }
  if (IsSmoothAudioTimeOff()) CorrectSmoothAudioTime();
}

void SongPlayer::OnSongStopped() {
  AudioSource* s = source_.get();
  if (!s || !s->clip()) return;
  const float t = s->time();
  // A source that has ended can read either the clip's length or 0, having gone back to the start,
  // so both count as the end.
  if (t == s->clip()->length() || (WasPlaying && t == 0.0f)) {
    IsSongPlaying = false;
    if (GuitarGameplay* game = gameObject()->GetComponent<GuitarGameplay>()) game->OnSongFinished();
  }
}

bool SongPlayer::IsSmoothAudioTimeOff() const {
  AudioSource* s = source_.get();
  // No correction during the lead-in, when the music has not begun, or near the end, where a
  // source already back at 0 would throw the clock to the start. For a 60-second clip, corrections
  // stop after 57.
  if (!s || SmoothAudioTime < 0.0f || SmoothAudioTime > ClipLength() - kUncorrectedEnd) return false;
  return std::fabs(SmoothAudioTime - s->time()) > kMaxDrift;
}

void SongPlayer::CorrectSmoothAudioTime() {
  if (AudioSource* s = source_.get()) SmoothAudioTime = s->time();
}
