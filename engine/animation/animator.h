#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/core/behaviour.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// A snapshot of the state an Animator plays. normalizedTime counts whole passes: 1.5 is half-way through
// the second loop of a looping state; a non-looping state holds its last pose while the value keeps
// growing past 1.
struct AnimatorStateInfo {
  std::string name;
  int nameHash = 0;  // Animator::StringToHash(name)
  float normalizedTime = 0.0f;
  float length = 0.0f;
  bool loop = false;
  float speed = 1.0f;
  bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

// Plays an AnimatorController on scaled time, in frame step 7 (AnimationSystem). Transitions take effect at
// the end of the step in which they become possible and the new state starts at normalised time 0.
// Unknown parameter names (or the wrong type) log a warning once per name and do nothing.
//
// The animator reads the controller's data when it is assigned and plays its own copy, with every name
// turned into an id: parameters and states are found by integer ids while it plays. Parameters can be
// set by name or by the id StringToHash makes of the name once.
class Animator : public Behaviour {
 public:
  // The id of a parameter or state name: the same name always gives the same id. Two names of one
  // controller that share an id are an error when the controller is assigned.
  static constexpr int StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(h);
  }

  const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
  // Starts over in the new controller's entry state with its parameter defaults; the same controller
  // again changes nothing.
  void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);
  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name);
  bool GetBool(int id);
  void SetInteger(std::string_view name, int value);
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name);
  int GetInteger(int id);
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name);
  float GetFloat(int id);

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
    int id;
    AnimatorControllerParameterType type;
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct Condition {
    AnimatorConditionMode mode;
    int parameter;  // index into parameters_; -1 when it cannot be tested
    float threshold;
  };
  struct Transition {
    int to;  // state index; -1 for an unknown state
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
  };
  struct Event {
    double at;  // 0..1
    std::string method;
  };
  struct State {
    std::string name;
    int id;
    double length;  // usable: positive and finite
    float authoredLength;
    bool loop;
    float speed;
    std::vector<Event> events;
    std::vector<int> transitions;  // indices into Program::transitions, in authored order
  };
  // The controller's data as this animator plays it.
  struct Program {
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<int> anyState;  // transitions from any state, in authored order
  };
  struct Due {
    double at;
    int event;
  };

  void Tick(float dt);
  Parameter* Find(int id, std::string_view name, AnimatorControllerParameterType type, const char* what);
  // Writes a parameter's value and, when it changes, notes that transitions need a fresh look.
  template <class T> void Set(T& field, T value);
  bool Holds(const Condition& c) const;
  const Transition* FindTransition(const State& current);
  bool FireEvents(const State& state, double from, double to, bool inclusive);
  void Enter(int state);
  void Check(const AnimatorController& c) const;
  void Build(const AnimatorController& c);
  void WarnOnce(const std::string& key, const std::string& text);

  std::shared_ptr<AnimatorController> controller_;
  std::shared_ptr<const Program> program_;
  std::vector<Parameter> parameters_;
  int state_ = -1;  // index into program_->states
  double normalizedTime_ = 0.0;
  bool entering_ = false;  // no step of this state yet
  float speed_ = 1.0f;
  // No transition can fire before a parameter changes or the state's time reaches quietUntil_: the last
  // search found none, and only those two change the outcome.
  bool parametersSet_ = true;
  double quietUntil_ = 0.0;
  std::vector<Due> due_;  // kept between steps so firing events allocates nothing
  std::set<std::string> warned_;
};
