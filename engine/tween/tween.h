#pragma once

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/vector3.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

// How a tween's progress t (0..1 of its time) maps onto the way from its start to its target.
enum class Ease {
  linear,       // t
  easeOutSine,  // sin(t * pi / 2)
  easeOutBack,  // 1 + 2.70158 (t - 1)^3 + 1.70158 (t - 1)^2, overshooting before it settles
};
float EaseValue(Ease ease, float t);

struct TweenOptions {
  float time = 1.0f;  // seconds of scaled time; 0 or less ends at the next advance
  Ease ease = Ease::linear;
  // A method called by name, once, in the frame the tween lands on its target: sent like SendMessage to
  // `oncompletetarget`, or to the tweened object when that is null.
  std::string oncomplete;
  GameObject* oncompletetarget = nullptr;
};

// The tweening library: changes of one value of an object toward a target over scaled time. Each tween
// reads its start value when it starts and advances in frame step 7, also in the frame it was started in
// when that was before step 7 (from Update). The frame whose time reaches the tween's time sets exactly
// the target, ends the tween and then makes its completion call. An object runs one tween of each kind:
// a new one of that kind replaces the running one, which ends without its completion call. A destroyed
// object drops its tweens.
class Tween {
 public:
  // Moves the object's world position.
  static void MoveTo(GameObject* go, Vector3 position, const TweenOptions& options);
  // Scales the object's local scale.
  static void ScaleTo(GameObject* go, Vector3 scale, const TweenOptions& options);
  // Turns the object's local rotation to `yaw` degrees about the vertical axis, keeping the other local angles
  // it has at the start. The start yaw is read in (-180, 180] and moves straight to `yaw`, so a door at +110
  // sent to -104 swings back through 0.
  static void RotateTo(GameObject* go, float yaw, const TweenOptions& options);

  // A kind of tween is a name and a function that puts the value at eased progress e on the object
  // (e is exactly 1 at the end). MoveTo and ScaleTo are built on it; so is any further kind.
  using Apply = std::function<void(GameObject&, float e)>;
  static void Start(GameObject* go, std::string_view kind, const TweenOptions& options, Apply apply);

  // Ends the object's tweens (of one kind, or all) without their completion calls.
  static void Stop(GameObject* go, std::string_view kind = {});
  // How many tweens the object runs (of one kind, or all).
  static int Count(const GameObject* go, std::string_view kind = {});

  static constexpr std::string_view kMove = "move";
  static constexpr std::string_view kScale = "scale";
  static constexpr std::string_view kRotate = "rotate";
};

// The world's running tweens, in the order they started.
class TweenRunner : public EngineSystem {
 public:
  void Advance(float scaledDt, float unscaledDt) override;
  void ObjectDestroyed(GameObject* go) override;

  // For Tween.
  void Add(GameObject* go, std::string_view kind, const TweenOptions& options, Tween::Apply apply);
  void Stop(const GameObject* go, std::string_view kind);
  int Count(const GameObject* go, std::string_view kind) const;

 private:
  struct Running {
    Handle<GameObject> target;
    std::string kind;
    float time;
    Ease ease;
    std::string oncomplete;
    Handle<GameObject> completeTarget;
    Tween::Apply apply;
    double elapsed = 0.0;
    bool dead = false;
  };
  std::vector<Running> tweens_;
};
