/*
 * Plays the jump game's effects and music through the one AudioSource on its own object, fetched
 * in Start. Effects run as coroutines that count overlapping plays per sound, while music takes
 * over the source's clip. The mute choice lives in the preferences and is applied to the source at
 * start and at each toggle.
 */
#include "minigames/jump/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/prefs/player_prefs.h"
#include "minigames/kept_instance.h"

namespace Tarvel {

void SoundManager::RegisterMethods(MethodTable& table) {
  table.Add("ToggleMute", &SoundManager::ToggleMute);
  table.Add("PauseMusic", &SoundManager::PauseMusic);
  table.Add("ResumeMusic", &SoundManager::ResumeMusic);
  table.Add("Stop", &SoundManager::Stop);
}

void SoundManager::Awake() { KeepFirstInstance(this, Instance.get()); }

void SoundManager::Start() {
  audioSource_ = GetComponent<AudioSource>();
  if (AudioSource* s = source()) s->SetMute(IsMuted());
}

AudioSource* SoundManager::source() const { return audioSource_.get(); }

void SoundManager::PlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
  StartCoroutine(CRPlaySound(sound, autoScaleVolume, maxVolumeScale));
}

// The sound is held by reference across the wait, so it must outlive the routine.
Routine SoundManager::CRPlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale) {
  if (sound.simultaneousPlayCount >= maxSimultaneousSounds) co_return;
  ++sound.simultaneousPlayCount;
  // The count already includes this play: with a scale of 1, the second overlapping play gets 0.5.
  const float volume = autoScaleVolume ? maxVolumeScale / static_cast<float>(sound.simultaneousPlayCount)
                                       : maxVolumeScale;
  AudioSource* s = source();
  if (s && sound.clip) s->PlayOneShot(sound.clip, volume);
  // The place is given back after 70% of the clip, 1.4 s for a 2 s one.
  co_await WaitForSeconds{sound.clip ? 0.7f * sound.clip->length() : 0.0f};
  --sound.simultaneousPlayCount;
}

void SoundManager::PlayMusic(Sound& sound, bool loop) {
  AudioSource* s = source();
  if (!s) return;
  s->SetClip(sound.clip);
  s->SetLoop(loop);
  s->Play();
}

void SoundManager::PauseMusic() {
  if (AudioSource* s = source()) s->Pause();
}

void SoundManager::ResumeMusic() {
  if (AudioSource* s = source()) s->UnPause();
}

void SoundManager::Stop() {
  if (AudioSource* s = source()) s->Stop();
}

// An unset preference reads as -1, so the game starts audible.
bool SoundManager::IsMuted() { return PlayerPrefs::GetInt(kMuteKey, -1) == 1; }

void SoundManager::ToggleMute() {
  const bool mute = !IsMuted();
  PlayerPrefs::SetInt(kMuteKey, mute ? 1 : -1);
  // The preference is stored first, so a listener that asks IsMuted gets the new state.
  MuteStatusChanged->Invoke(mute);
  SetMute(mute);
}

void SoundManager::SetMute(bool mute) {
  if (AudioSource* s = source()) s->SetMute(mute);
}

}  // namespace Tarvel
