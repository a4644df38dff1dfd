/*
 * Plays a list of music tracks on one source and sound effects on another, with volumes taken from
 * the saved music and sound switches. Awake publishes the component in the static instance that
 * the static calls go through, and Update starts the next track once the current one has stopped.
 * The music source ignores the listener's volume, so the listener can serve as the switch for the
 * other sounds. Listen mode overrides both volumes until ExitListenState reads the saved switches
 * again.
 */
#include "core/audio_manager.h"

#include "core/game_save_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/random/random.h"

void AudioManager::Awake() {
  instance = Handle<AudioManager>(this);
  IsEnterListen = false;
  AudioSource* music = musicSource.get();
  if (playMusic && !musicList.empty() && music) {
    // Looping stays off because Update waits for isPlaying to turn false; a looping clip would
    // never give way to the next track.
    music->SetLoop(false);
    music->SetVolume(musicVolume);
    music->SetIgnoreListenerVolume(true);
    int track;
    if (shuffle) {
      track = Random::Range(0, static_cast<int>(musicList.size()));
      currentTrackID = track;
    } else {
      track = NextTrack();
    }
    music->SetClip(musicList[static_cast<std::size_t>(track)]);
    music->Play();
  }
  AudioListener::SetVolume(sfxVolume);
  InitVolume();
}

int AudioManager::NextTrack() {
  const int count = static_cast<int>(musicList.size());
  if (shuffle) return Random::Range(0, count);
  // A track id set out of range in the scene starts the list over.
  if (currentTrackID < 0 || currentTrackID >= count) currentTrackID = 0;
  const int track = currentTrackID;
  // With three tracks the ids run 0, 1, 2 and then 0 again.
  currentTrackID = track + 1 >= count ? 0 : track + 1;
  return track;
}

void AudioManager::Update() {
  AudioSource* music = musicSource.get();
  if (!music || music->isPlaying() || musicList.empty()) return;
  music->SetClip(musicList[static_cast<std::size_t>(NextTrack())]);
  music->Play();
}

void AudioManager::Init() {
  // Awake sets instance, so callers look it up again after Init rather than take a result from
  // here.
  if (instance->get()) return;
  GameObject::Create("AudioManager")->AddComponent<AudioManager>();
}

void AudioManager::PlayButtonClick() {
  Init();
  if (AudioManager* m = instance->get()) m->_PlaySound(m->buttonClick, true);
}

void AudioManager::PlaySound(const std::shared_ptr<AudioClip>& clip, bool IsLoop) {
  Init();
  if (AudioManager* m = instance->get()) m->_PlaySound(clip, IsLoop);
}

void AudioManager::_PlaySound(const std::shared_ptr<AudioClip>& clip, bool IsLoop) {
  AudioSource* source = soundSource.get();
  if (!source || !clip) return;
  if (IsLoop) {
    source->PlayOneShot(clip);
    return;
  }
  if (source->isPlaying() && source->clip() == clip) return;
  source->SetClip(clip);
  source->Play();
}

// Unlike PlaySound this creates no manager, since a new one would have no clip in the member that
// clip points to.
void AudioManager::PlayClipOf(std::shared_ptr<AudioClip> AudioManager::*clip) {
  AudioManager* m = instance->get();
  if (m && m->*clip) m->_PlaySound(m->*clip, true);
}

void AudioManager::PlayLeft() { PlayClipOf(&AudioManager::_left); }
void AudioManager::PlayRight() { PlayClipOf(&AudioManager::_right); }
void AudioManager::PlayFront() { PlayClipOf(&AudioManager::_front); }
void AudioManager::PlayBack() { PlayClipOf(&AudioManager::_back); }
void AudioManager::PlayLeftLeg() { PlayClipOf(&AudioManager::_leftleg); }
void AudioManager::PlayRightLeg() { PlayClipOf(&AudioManager::_rightleg); }
void AudioManager::PlayHead() { PlayClipOf(&AudioManager::_head); }
void AudioManager::PlayBody() { PlayClipOf(&AudioManager::_body); }
void AudioManager::PlayEatFood() { PlayClipOf(&AudioManager::_eatfood); }

void AudioManager::SetMusicVolume(float v) {
  // Stored before the early return, so GetMusicVolume reports the new setting even while the
  // source stays silent.
  musicVolume = v;
  // While listening the music stays silent; switching it on takes effect when listening ends.
  if (v == 1.0f && IsEnterListen) return;
  if (AudioManager* m = instance->get()) {
    if (AudioSource* music = m->musicSource.get()) music->SetVolume(v);
  }
}

void AudioManager::SetSFXVolume(float v) {
  sfxVolume = v;
  // While listening the cat's voice stays audible; switching sound off takes effect when listening ends.
  if (v == 0.0f && IsEnterListen) return;
  AudioListener::SetVolume(v);
}

void AudioManager::InitVolume() {
  SetMusicVolume(GameSaveManager::GetIsMusic() ? 1.0f : 0.0f);
  if (AudioSource* music = musicSource.get()) {
    // The clip starts at volume 0 too, so a muted playlist still moves on.
    if (music->clip()) music->Play();
  }
  SetSFXVolume(GameSaveManager::GetIsSound() ? 1.0f : 0.0f);
}

void AudioManager::ResetMusicValue() {
  if (AudioManager* m = instance->get()) m->InitVolume();
}

void AudioManager::EnterListenState() {
  IsEnterListen = true;
  AudioListener::SetVolume(1.0f);
  if (AudioManager* m = instance->get()) {
    if (AudioSource* music = m->musicSource.get()) music->SetVolume(0.0f);
  }
}

void AudioManager::ExitListenState() {
  IsEnterListen = false;
  // The saved switches decide here, so a change saved during listening takes effect now.
  AudioListener::SetVolume(GameSaveManager::GetIsSound() ? 1.0f : 0.0f);
  if (AudioManager* m = instance->get()) {
    if (AudioSource* music = m->musicSource.get()) music->SetVolume(GameSaveManager::GetIsMusic() ? 1.0f : 0.0f);
  }
}
