#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

#include <memory>

class AudioSource;

namespace Tarvel {

// One sound of the jump game and how many plays of it run now.
struct Sound {
  std::shared_ptr<AudioClip> clip;
  int simultaneousPlayCount = 0;
};

// The jump game's sounds, kept across scene loads. Every play runs as a routine of this kept manager, so
// a scene reload in the middle of a play still counts it down.
class SoundManager : public Behaviour {
 public:
  static constexpr const char* kMuteKey = "MutePreference";

  static inline StaticValue<Handle<SoundManager>> Instance;
  static inline StaticValue<Event<bool>> MuteStatusChanged;

  int maxSimultaneousSounds = 7;
  Sound button, hitItem, jump, gameOver, tick;

  void Awake() override;
  void Start() override;

  // At most maxSimultaneousSounds plays of one sound overlap; with autoScaleVolume the n-th plays at
  // maxVolumeScale / n. A sound asked for beyond that is skipped.
  void PlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale);
  Routine CRPlaySound(Sound& sound, bool autoScaleVolume, float maxVolumeScale);
  void PlayMusic(Sound& sound, bool loop);
  void PauseMusic();
  void ResumeMusic();
  void Stop();
  static bool IsMuted();
  void ToggleMute();
  void SetMute(bool mute);

  static void RegisterMethods(MethodTable& table);

 private:
  AudioSource* source() const;
  Handle<AudioSource> audioSource_;
};

}  // namespace Tarvel
