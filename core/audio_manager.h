#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/statics.h"

#include <memory>
#include <vector>

// The home's music playlist and one-shot effects, the music and sound switches, and the listen mode of
// talk-back (music silent, everything else at full volume). A scene without a manager gets a bare one on
// the first click or sound asked of it; it has no clips and no sources, so it plays nothing.
class AudioManager : public Behaviour {
 public:
  static inline StaticValue<float> musicVolume{0.75f};
  static inline StaticValue<float> sfxVolume{0.75f};

  // Authored in the scene.
  std::vector<std::shared_ptr<AudioClip>> musicList;
  bool playMusic = true;
  bool shuffle = false;
  int currentTrackID = 0;
  Handle<AudioSource> musicSource;
  Handle<AudioSource> soundSource;

  static inline StaticValue<Handle<AudioManager>> instance;

  std::shared_ptr<AudioClip> buttonClick;
  static inline StaticValue<bool> IsEnterListen{false};
  std::shared_ptr<AudioClip> _left, _right, _front, _back;
  std::shared_ptr<AudioClip> _leftleg, _rightleg, _head, _body;
  std::shared_ptr<AudioClip> _eatfood;

  void Awake() override;
  void Update() override;

  static void Init();
  static void PlayButtonClick();
  static void PlaySound(const std::shared_ptr<AudioClip>& clip, bool IsLoop);
  // IsLoop true: a one-shot over whatever plays; false: the effects source's own clip, not restarted
  // while that clip already plays.
  void _PlaySound(const std::shared_ptr<AudioClip>& clip, bool IsLoop);

  static void PlayLeft();
  static void PlayRight();
  static void PlayFront();
  static void PlayBack();
  static void PlayLeftLeg();
  static void PlayRightLeg();
  static void PlayHead();
  static void PlayBody();
  static void PlayEatFood();

  static void SetMusicVolume(float v);
  static void SetSFXVolume(float v);
  static float GetMusicVolume() { return musicVolume; }
  static float GetSFXVolume() { return sfxVolume; }
  void InitVolume();
  static void ResetMusicValue();

  static void EnterListenState();
  static void ExitListenState();

 private:
  // The next track: a random one in shuffle mode, else the one at currentTrackID, which then moves on.
  int NextTrack();
  static void PlayClipOf(std::shared_ptr<AudioClip> AudioManager::*clip);
};
