#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"

#include <memory>
#include <string>
#include <vector>

class GameObject;
class Transform;

namespace Korvale {

// The self-driving car: drives along its heading on game time, turns to the heading it is sent and
// crashes on "Die", telling the controller "GameOver" with a delay of 2 s.
class KRVPlayer : public Behaviour {
 public:
  static constexpr float kSnapAngle = 5.0f;

  Handle<Transform> thisTransform;
  Handle<GameObject> gameController;
  float speed = 0.1f;
  float turnSpeed = 100.0f;
  float turnDirection = 0.0f;
  std::vector<Handle<Transform>> wheels;
  Prefab deathEffect;
  std::string animationVictory = "PlayerVictory";
  bool isVictorious = false;
  std::vector<std::shared_ptr<AudioClip>> soundTurn;
  std::string soundSourceTag = "GameController";
  Handle<GameObject> soundSource;

  static void RegisterMethods(MethodTable& table);

  void Start() override;
  void Update() override;

  void SetTurn(float direction);
  void SetRestartposition(float direction);
  void Die(int deathType);
  void Victory();
};

}  // namespace Korvale
