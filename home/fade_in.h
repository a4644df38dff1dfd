#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

#include <memory>

class Texture2D;

// A full-screen cover drawn over the scene as it starts, fading linearly from opaque to clear over `Duration`
// seconds of game time; once clear it removes itself (with `AutoDestroy`) or waits for StartFadeIn. A
// duration of 0 or less is done at once and draws nothing.
class FadeIn : public Behaviour {
 public:
  std::shared_ptr<Texture2D> BackGround;
  bool AutoDestroy = true;
  Color BaseColor = Color::black();
  float Duration = 2.0f;
  bool Done = false;
  float EndTime = 0.0f;

  void Start() override;
  void OnGUI() override;

  void StartFadeIn(float duration);

  static void RegisterMethods(MethodTable& t);
};
