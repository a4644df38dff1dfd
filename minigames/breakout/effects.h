#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"
#include "engine/core/statics.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

#include <memory>

class AudioSource;
struct Collision;

// On a block: every collision adds a coin to the game and drops a copy of effect_obj.
class DropPowerUpOnHit : public Behaviour {
 public:
  Prefab effect_obj;
  void OnCollisionEnter(const Collision& collision) override;
};

// Every collision plays Sound at the pitch of the time scale.
class PlaySoundOnHit_Simple : public Behaviour {
 public:
  std::shared_ptr<AudioClip> Sound;
  void OnCollisionEnter(const Collision& collision) override;
};

// Every collision plays Sound a step higher, from 1 back to 1 past MaxPitch; the pitch is shared by all.
class PlaySoundOnHit_Pitch : public Behaviour {
 public:
  static inline StaticValue<float> pitch{1.0f};
  std::shared_ptr<AudioClip> Sound;
  float PitchStep = 0.05f;
  float MaxPitch = 1.3f;
  void OnCollisionEnter(const Collision& collision) override;
};

// Loops the background music at the pitch of the time scale.
class PlayMusic : public Behaviour {
 public:
  std::shared_ptr<AudioClip> BackgroundMusic;
  void Start() override;
  void Update() override;

 private:
  Handle<AudioSource> _localAudio;
};

// Flashes the main camera's background twice.
class ScreenFlash : public Behaviour {
 public:
  float FlashDuration = 0.05f;
  Color FlashColor = Color::white();

  static void RegisterMethods(MethodTable& table);
  void Start() override;
  void Flash();
  Color originalColor() const { return originalColor_; }

 private:
  Routine Flashing();
  Color originalColor_;
};

// A spring on x and z pulling the object toward 0, integrated by frame time; Shake kicks it.
class ScreenShaker : public Behaviour {
 public:
  float Drag = 6.0f;
  float Elasticity = 200.0f;

  void Start() override;
  void Update() override;
  void Shake(Vector3 power);

 private:
  Vector3 position_, velocity_;
};

// Tints its renderer's material a random opaque colour at start.
class RandomColor : public Behaviour {
 public:
  void Start() override;
};

// Removes its object life_time seconds after start.
class partical_destory : public Behaviour {
 public:
  float life_time = 1.0f;
  void Start() override;
};

// Markers without behaviour.
class ScreenFlashNotifier : public Behaviour {};
class ScreenShakerNotifier : public Behaviour {};
