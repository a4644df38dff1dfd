/*
 * Plays the math quiz's four effects through the AudioSource on its own object and keeps a stored
 * mute setting, which is applied to the listener's volume at start and after each switch.
 */
#include "minigames/math/sound_controller.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"

namespace {
constexpr const char* kSoundKey = "sound";
}  // namespace

void SoundController::Start() {
  sound = this;
  setVolume();
}

void SoundController::switchSound() {
  // An absent key counts as on, so the first switch stores 0; the next finds 0 and stores 1.
  PlayerPrefs::SetInt(kSoundKey, PlayerPrefs::GetInt(kSoundKey, 1) == 0 ? 1 : 0);
  setVolume();
}

void SoundController::setVolume() {
  if (PlayerPrefs::GetInt(kSoundKey, 1) != 0) {
    AudioListener::SetVolume(1.0f);
    return;
  }
  AudioListener::SetVolume(0.0f);
  if (Text* icon = soundIcon.get()) icon->SetText(kMutedGlyph);
}

void SoundController::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
  AudioSource* source = GetComponent<AudioSource>();
  if (source && clip) source->PlayOneShot(clip);
}

void SoundController::playWrong() { PlayOnce(wrong); }
void SoundController::playlevelUp() { PlayOnce(levelUp); }
void SoundController::playbestScore() { PlayOnce(bestScore); }
void SoundController::playGameOver() { PlayOnce(gameover); }
