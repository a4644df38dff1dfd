#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/math/vector3.h"
#include "engine/widgets/ui_binding.h"

#include <string>
#include <type_traits>
#include <vector>

// A linear change of one value of its object over `duration` seconds of scaled time, advanced in frame
// step 7 (TweenSystem). A tween moves only while it plays, is enabled and its object is active.
// ResetToBeginning puts it back at the start value; PlayForward starts a play from where it stands.
// A play ends exactly on the end value and then runs the on-finished bindings once; a frame that
// overshoots the end still lands on it. A duration of 0 or less ends at the next advance.
// In the ping-pong style a play never ends: it swings to the end and back, `duration` each way, until the
// tween is disabled (which freezes it where it stands); a duration of 0 or less holds it on the end value.
class UITween : public Behaviour {
 public:
  enum class Style { Once, PingPong };

  float duration = 1.0f;
  Style style = Style::Once;

  // 0 at the beginning, 1 at the end.
  float tweenFactor() const { return factor_; }
  bool isPlaying() const { return playing_; }

  void ResetToBeginning();
  void PlayForward();

  std::vector<UIBinding>& onFinished() { return onFinished_.list(); }
  void AddOnFinished(Behaviour* target, std::string methodName) {
    onFinished_.Add(this, target, std::move(methodName));
  }
  template <class C>
    requires std::is_base_of_v<Behaviour, C>
  void AddOnFinished(C* target, void (C::*method)()) {
    onFinished_.Add(this, target, method);
  }

  void Awake() override;
  void OnDestroy() override;

 protected:
  // Applies the value at `factor` (0..1) to the object.
  virtual void Sample(float factor) = 0;

 private:
  friend class TweenSystem;
  void Join();
  void Tick(float dt);

  float factor_ = 0.0f;
  float swing_ = 0.0f;  // ping-pong: 0..2, out and back
  bool playing_ = false;
  bool joined_ = false;
  UIBindings onFinished_{"UITween"};
};

// Moves its object's local position from `from` to `to`.
class UITweenPosition : public UITween {
 public:
  Vector3 from = Vector3::zero();
  Vector3 to = Vector3::zero();

 protected:
  void Sample(float factor) override;
};

// Turns its object's local rotation from the Euler angles `from` to `to` (each angle interpolated).
class UITweenRotation : public UITween {
 public:
  Vector3 from = Vector3::zero();
  Vector3 to = Vector3::zero();

 protected:
  void Sample(float factor) override;
};

// Sets the alpha of every widget on its object from `from` to `to`.
class UITweenAlpha : public UITween {
 public:
  float from = 1.0f;
  float to = 1.0f;

 protected:
  void Sample(float factor) override;
};

// Advances the world's tweens in frame step 7, in the order they joined.
class TweenSystem : public EngineSystem {
 public:
  void Advance(float scaledDt, float unscaledDt) override;

  // Called by UITween.
  void Add(UITween* tween);
  void Remove(UITween* tween);

 private:
  std::vector<Handle<UITween>> tweens_;
  int walking_ = 0;
};
