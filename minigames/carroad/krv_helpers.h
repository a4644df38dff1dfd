#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AudioSource;
class Transform;

namespace Korvale {

// Buttons that open an address or load a scene.
class KRVLoadLevel : public Behaviour {
 public:
  void LoadURL(const std::string& urlName);
  void LoadLevel(const std::string& levelName);
  void RestartLevel();
};

// Keeps the world rotation the object had at start while its parent turns.
class KRVLockRotation : public Behaviour {
 public:
  Handle<Transform> thisTransform;
  Quaternion initialRotation;

  void Start() override;
  void LateUpdate() override;
};

// Destroys its object after `removeAfter` seconds of game time.
class KRVRemoveAfterTime : public Behaviour {
 public:
  float removeAfter = 1.0f;
  Handle<AudioSource> _audiosource;
  std::shared_ptr<AudioClip> _audioclip;

  static void RegisterMethods(MethodTable& table);
  void Update() override;
  void PlayerAudioCoin();
};

// Destroys its object once it lies more than `distance` behind the main camera along x.
class KRVRemoveAfterDistance : public Behaviour {
 public:
  Handle<Transform> thisTransform;
  Handle<Transform> cameraObject;
  float distance = 10.0f;

  void Start() override;
  void Update() override;
};

// Gives a decoration a random rotation, scale and colour at start.
class KRVRandomizeTransform : public Behaviour {
 public:
  Vector2 rotationRangeX{0.0f, 360.0f}, rotationRangeY{0.0f, 360.0f}, rotationRangeZ{0.0f, 360.0f};
  Vector2 scaleRangeX{1.0f, 1.3f}, scaleRangeY{1.0f, 1.3f}, scaleRangeZ{1.0f, 1.3f};
  bool uniformScale = true;
  std::vector<Color> colorList;

  void Start() override;
};

// The start prompt worded for the platform the game runs on.
class KRVTextByPlatform : public Behaviour {
 public:
  std::string computerText = "CLICK TO START";
  std::string mobileText = "TAP TO START";
  std::string consoleText = "PRESS 'A' TO START";

  // The text for `platform`, or null where the authored text stays.
  const std::string* TextFor(std::string_view platform) const;
  void Start() override;
};

// One-shot sounds played on the audio source of a tagged object.
class KRVPlaySound : public Behaviour {
 public:
  std::vector<std::shared_ptr<AudioClip>> audioList;
  std::string audioSourceTag = "GameController";
  bool playOnStart = true;

  static void RegisterMethods(MethodTable& table);
  void Start() override;
  void PlaySound();
  void PlaySound(int soundIndex);
};

// The stored sound switch: 1 on, 0 off, shown by the image's alpha.
class KRVToggleSound : public Behaviour {
 public:
  Handle<Transform> soundObject;
  std::string volumeKey = "SoundVolume";
  float currentState = 1.0f;

  static void RegisterMethods(MethodTable& table);
  void Awake() override;
  void SetSound();
  void ToggleSound();
  void StartSound();

 private:
  AudioSource* Source() const;
};

}  // namespace Korvale
