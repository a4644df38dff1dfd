#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/core/behaviour.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// A snapshot of the state an Animator plays. normalizedTime counts whole passes: 1.5 is half-way through
// the second loop of a looping state; a non-looping state holds its last pose while the value keeps
// growing past 1.
struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0.0f;
  float length = 0.0f;
  bool loop = false;
  float speed = 1.0f;
  bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

// Plays an AnimatorController on scaled time, in frame step 7 (AnimationSystem). Transitions take effect at
// the end of the step in which they become possible and the new state starts at normalised time 0.
// Unknown parameter names (or the wrong type) log a warning once per name and do nothing.
class Animator : public Behaviour {
 public:
  const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
  // Starts over in the new controller's entry state with its parameter defaults; the same controller
  // again changes nothing.
  void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name);
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name);

  // Multiplies every state's speed; below 0 plays as 0.
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // Layer 0 is the only layer.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex);

  void Awake() override;
  // Enabling the animator, or activating its object, plays again from the entry state; the parameters
  // keep their values. A disabled animator does not advance.
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class AnimationSystem;
  struct Parameter {
    std::string name;
    AnimatorControllerParameterType type;
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };

  void Tick(float dt);
  Parameter* Find(std::string_view name, AnimatorControllerParameterType type, const char* what);
  bool Holds(const AnimatorCondition& c) const;
  const AnimatorStateTransition* FindTransition(const AnimatorState& current) const;
  bool FireEvents(const AnimatorState& state, double from, double to, bool inclusive);
  void Enter(const AnimatorState* state);
  void Restart();
  void Check(const AnimatorController& c) const;
  void WarnOnce(const std::string& key, const std::string& text);

  std::shared_ptr<AnimatorController> controller_;
  std::vector<Parameter> parameters_;
  std::string state_;  // by name, so edits to the shared data never leave a dangling index
  double normalizedTime_ = 0.0;
  bool entering_ = false;  // no step of this state yet
  float speed_ = 1.0f;
  std::set<std::string> warned_;
};
