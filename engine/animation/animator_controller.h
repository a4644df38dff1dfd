#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An animator controller as authored data, shared by every Animator that plays it. Plain public fields;
// an Animator checks the data when it is assigned and logs an error for each part that cannot work.

enum class AnimatorControllerParameterType { Trigger, Bool, Int, Float };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds at speed 1
  bool loop = false;
  float speed = 1.0f;
};

// If: a trigger is set or a bool is true. IfNot: a bool is false. Equals: an int equals the threshold.
// Greater / Less: an int or a float compared with the threshold.
enum class AnimatorConditionMode { If, IfNot, Equals, Greater, Less };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

// Instant: no blending. It fires when every condition holds and, with an exit time, once the normalised
// time of the state it leaves has reached it. An empty `from` means any state, the current one included.
struct AnimatorStateTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime = std::nullopt;
};

// Calls `method` through SendMessage on the animator's object each time playback of `state` passes
// `normalizedTime` (0..1; on a looping state, once per loop).
struct AnimationEvent {
  std::string state;
  float normalizedTime = 0.0f;
  std::string method;
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorState> states;
  std::string defaultState;  // empty: the first state
  // Any-state transitions are tried first, then those of the current state, each in this order.
  std::vector<AnimatorStateTransition> transitions;
  std::vector<AnimationEvent> events;

  const AnimatorState* FindState(std::string_view stateName) const;
  const AnimatorControllerParameter* FindParameter(std::string_view parameterName) const;
  // The state an Animator starts in: the default state, or the first one; null when there are none.
  const AnimatorState* EntryState() const;
};
