/*
 * Compiles an AnimatorController into an indexed Program and plays it as a state machine.
 * Assigning a controller logs its faults, copies the parameters, builds the program and enters the
 * entry state. Each Tick then advances the normalised time, fires the events passed on the way,
 * and only afterwards looks for one transition to take. Parameter setters merely store values and
 * mark that a search is due, so their effect shows at the next Tick. Event receivers may change or
 * destroy the animator, which is why a Tick stops as soon as one has done so.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/debug/log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

const char* TypeName(Type t) {
  switch (t) {
    case Type::Trigger: return "trigger";
    case Type::Bool: return "bool";
    case Type::Int: return "int";
    case Type::Float: return "float";
  }
  return "?";
}

// A parameter as a warning names it: by its name, or "#id" when the caller gave only the id. Appended, not
// concatenated to a literal, which GCC 12 at -O3 takes for an overlapping copy.
std::string Shown(int id, std::string_view name) {
  if (!name.empty()) return std::string(name);
  std::string shown = "#";
  shown += std::to_string(id);
  return shown;
}

// Tick divides by the length, so zero, negative, infinite and NaN lengths are all turned down.
bool UsableLength(float length) { return std::isfinite(length) && length > 0.0f; }

// Whether a condition of this mode can test a parameter of this type.
bool Fits(Mode mode, Type type) {
  switch (mode) {
    case Mode::If: return type == Type::Trigger || type == Type::Bool;
    // An unset trigger cannot be tested for; a trigger only works with If.
    case Mode::IfNot: return type == Type::Bool;
    case Mode::Equals: return type == Type::Int;
    case Mode::Greater:
    case Mode::Less: return type == Type::Int || type == Type::Float;
  }
  return false;
}

// The first n and the count of the points e+n (n >= 0; only n = 0 when not looping) in (from, to],
// or in [from, to] for the first step of a state so that a point at 0 fires on entry.
std::pair<double, std::int64_t> Passes(double e, double from, double to, bool loop, bool inclusive) {
  // For a looping event at 0.25 and a step from 0.9 to 1.3, first is floor(0.65) + 1 = 1 and last
  // is floor(1.05) = 1, giving one pass at 1.25. The exclusive start keeps a point that ended the
  // previous step from firing twice.
  double first = std::max(0.0, inclusive ? std::ceil(from - e) : std::floor(from - e) + 1.0);
  double last = std::floor(to - e);
  if (!loop) last = std::min(last, 0.0);
  return {first, last >= first ? static_cast<std::int64_t>(last - first) + 1 : 0};
}

}  // namespace

// Registration lasts from Awake to OnDestroy; a disabled animator stays in the system's list and
// is skipped there.
void Animator::Awake() { gameObject()->world().System<AnimationSystem>().Add(this); }

void Animator::OnDestroy() { gameObject()->world().System<AnimationSystem>().Remove(this); }

// The key decides what counts as a repeat, not the text. Assigning another controller clears the
// set, so the same key may warn again.
void Animator::WarnOnce(const std::string& key, const std::string& text) {
  if (warned_.insert(key).second) Debug::LogWarning("Animator on '" + name() + "': " + text);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
  // Compared by pointer: editing the data of the controller already assigned does not rebuild the
  // program.
  if (controller == controller_) return;
  controller_ = std::move(controller);
  program_.reset();
  parameters_.clear();
  warned_.clear();
  // With a null controller the state stays -1, which makes Tick and the state query do nothing.
  state_ = -1;
  normalizedTime_ = 0.0;
  if (!controller_) return;
  Check(*controller_);
  Build(*controller_);
}

void Animator::Build(const AnimatorController& c) {
  for (const AnimatorControllerParameter& p : c.parameters) {
    // A trigger starts unset whatever its authored default says.
    const bool b = p.defaultBool && p.type != Type::Trigger;
    parameters_.push_back(Parameter{p.name, StringToHash(p.name), p.type, p.defaultFloat, p.defaultInt, b});
  }
  auto program = std::make_shared<Program>();
  for (const AnimatorState& s : c.states) {
    program->states.push_back(State{s.name, StringToHash(s.name), UsableLength(s.length) ? s.length : 1.0, s.length,
                                    s.loop, s.speed, {}, {}});
  }
  // The first of equal names, as the controller's own lookups find it.
  auto stateIndex = [&](std::string_view name) {
    const AnimatorState* s = c.FindState(name);
    // The lookup returns a pointer into c.states, so its distance from the start is the index.
    // Program states are pushed in the same order, one for each authored state, which keeps these
    // indices valid there.
    return s ? static_cast<int>(s - c.states.data()) : -1;
  };
  for (const AnimatorStateTransition& t : c.transitions) {
    Transition compiled{stateIndex(t.to), {}, t.exitTime};
    for (const AnimatorCondition& cond : t.conditions) {
      // An unknown or unfitting parameter keeps its condition at -1, which never holds and so
      // blocks the whole transition. Dropping the condition instead would let the transition fire
      // more easily than authored.
      int parameter = -1;
      if (const AnimatorControllerParameter* p = c.FindParameter(cond.parameter); p && Fits(cond.mode, p->type)) {
        parameter = static_cast<int>(p - c.parameters.data());
      }
      compiled.conditions.push_back(Condition{cond.mode, parameter, cond.threshold});
    }
    const int index = static_cast<int>(program->transitions.size());
    program->transitions.push_back(std::move(compiled));
    // An empty source name means any state. A transition from an unknown state is stored but put
    // in no list, so the search never meets it.
    if (t.from.empty()) {
      program->anyState.push_back(index);
    } else if (const int from = stateIndex(t.from); from >= 0) {
      program->states[static_cast<std::size_t>(from)].transitions.push_back(index);
    }
  }
  for (const AnimationEvent& e : c.events) {
    const int state = stateIndex(e.state);
    // Written as a negated range test so that a NaN time is rejected too.
    if (state < 0 || !(e.normalizedTime >= 0.0f && e.normalizedTime <= 1.0f)) continue;
    program->states[static_cast<std::size_t>(state)].events.push_back(Event{e.normalizedTime, e.method});
  }
  // The program is const from here on and is replaced as a whole, so FireEvents can detect a new
  // controller by comparing pointers.
  program_ = std::move(program);
  const AnimatorState* entry = c.EntryState();
  Enter(entry ? static_cast<int>(entry - c.states.data()) : -1);
}

void Animator::OnEnable() {
  if (!controller_ || !program_) return;
  const AnimatorState* entry = controller_->EntryState();
  Enter(entry ? static_cast<int>(entry - controller_->states.data()) : -1);
}

// Each part of the data that cannot work is an error once, at assignment; at run time it simply never fires.
void Animator::Check(const AnimatorController& c) const {
  // Only reports; Build applies the matching fallbacks on its own, so the two must agree on what
  // is unusable.
  const std::string where = "AnimatorController '" + c.name + "' on '" + name() + "': ";
  if (!c.EntryState()) {
    Debug::LogError(where + (c.states.empty() ? std::string("has no states")
                                              : "no default state named '" + c.defaultState + "'"));
  }
  for (const AnimatorState& s : c.states) {
    if (!UsableLength(s.length)) Debug::LogError(where + "state '" + s.name + "' needs a positive length; it plays as 1 s");
  }
  for (const AnimatorStateTransition& t : c.transitions) {
    if (!t.from.empty() && !c.FindState(t.from)) Debug::LogError(where + "transition from unknown state '" + t.from + "'");
    if (!c.FindState(t.to)) Debug::LogError(where + "transition to unknown state '" + t.to + "'");
    for (const AnimatorCondition& cond : t.conditions) {
      const AnimatorControllerParameter* p = c.FindParameter(cond.parameter);
      if (!p) Debug::LogError(where + "condition on unknown parameter '" + cond.parameter + "'");
      else if (!Fits(cond.mode, p->type)) {
        Debug::LogError(where + "condition on " + TypeName(p->type) + " '" + cond.parameter + "' cannot use that test");
      }
    }
  }
  auto clashes = [&](const std::vector<std::string>& names, const char* what) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      for (std::size_t j = i + 1; j < names.size(); ++j) {
        // Equal names are no clash here, since lookups settle on the first of them; only different
        // names with one id are reported.
        if (names[i] != names[j] && StringToHash(names[i]) == StringToHash(names[j])) {
          Debug::LogError(where + what + " '" + names[i] + "' and '" + names[j] + "' have the same id");
        }
      }
    }
  };
  std::vector<std::string> names;
  for (const AnimatorControllerParameter& p : c.parameters) names.push_back(p.name);
  clashes(names, "parameters");
  names.clear();
  for (const AnimatorState& st : c.states) names.push_back(st.name);
  clashes(names, "states");
  for (const AnimationEvent& e : c.events) {
    if (!c.FindState(e.state)) Debug::LogError(where + "event '" + e.method + "' on unknown state '" + e.state + "'");
    if (!(e.normalizedTime >= 0.0f && e.normalizedTime <= 1.0f)) {
      Debug::LogError(where + "event '" + e.method + "' needs a normalised time in 0..1");
    }
  }
}

// By id; a name, when the caller gave one, must match as well, so a stray name never reaches a parameter that
// merely shares its id.
Animator::Parameter* Animator::Find(int id, std::string_view name, Type type, const char* what) {
  for (Parameter& p : parameters_) {
    if (p.id != id || (!name.empty() && p.name != name)) continue;
    // The first match settles the search, even when its type is wrong.
    if (p.type == type) return &p;
    const std::string shown = Shown(id, name);
    // The shown name alone is the key, so a missing parameter used through both GetBool and
    // SetFloat warns just once.
    WarnOnce(shown,
             std::string(what) + ": parameter '" + shown + "' is a " + TypeName(p.type) + ", not a " + TypeName(type));
    return nullptr;
  }
  const std::string shown = Shown(id, name);
  WarnOnce(shown, std::string(what) + ": parameter '" + shown + "' does not exist");
  return nullptr;
}

template <class T>
void Animator::Set(T& field, T value) {
  // The same value again changes no transition's outcome: callers that set theirs every frame cost no search.
  if (field == value) return;
  field = value;
  // Lets the next FindTransition search even before quietUntil_ is reached.
  parametersSet_ = true;
}

void Animator::SetTrigger(std::string_view name) {
  // A trigger shares the field b with bools and stays set until a transition that tests it is
  // taken or it is reset.
  if (Parameter* p = Find(StringToHash(name), name, Type::Trigger, "SetTrigger")) Set(p->b, true);
}
void Animator::SetTrigger(int id) {
  if (Parameter* p = Find(id, {}, Type::Trigger, "SetTrigger")) Set(p->b, true);
}
void Animator::ResetTrigger(std::string_view name) {
  if (Parameter* p = Find(StringToHash(name), name, Type::Trigger, "ResetTrigger")) Set(p->b, false);
}
void Animator::ResetTrigger(int id) {
  if (Parameter* p = Find(id, {}, Type::Trigger, "ResetTrigger")) Set(p->b, false);
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Parameter* p = Find(StringToHash(name), name, Type::Bool, "SetBool")) Set(p->b, value);
}
void Animator::SetBool(int id, bool value) {
  if (Parameter* p = Find(id, {}, Type::Bool, "SetBool")) Set(p->b, value);
}
bool Animator::GetBool(std::string_view name) {
  // A failed lookup reads as false here, and as 0 in the number getters.
  const Parameter* p = Find(StringToHash(name), name, Type::Bool, "GetBool");
  return p && p->b;
}
bool Animator::GetBool(int id) {
  const Parameter* p = Find(id, {}, Type::Bool, "GetBool");
  return p && p->b;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Parameter* p = Find(StringToHash(name), name, Type::Int, "SetInteger")) Set(p->i, value);
}
void Animator::SetInteger(int id, int value) {
  if (Parameter* p = Find(id, {}, Type::Int, "SetInteger")) Set(p->i, value);
}
int Animator::GetInteger(std::string_view name) {
  const Parameter* p = Find(StringToHash(name), name, Type::Int, "GetInteger");
  return p ? p->i : 0;
}
int Animator::GetInteger(int id) {
  const Parameter* p = Find(id, {}, Type::Int, "GetInteger");
  return p ? p->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Parameter* p = Find(StringToHash(name), name, Type::Float, "SetFloat")) Set(p->f, value);
}
void Animator::SetFloat(int id, float value) {
  if (Parameter* p = Find(id, {}, Type::Float, "SetFloat")) Set(p->f, value);
}
float Animator::GetFloat(std::string_view name) {
  const Parameter* p = Find(StringToHash(name), name, Type::Float, "GetFloat");
  return p ? p->f : 0.0f;
}
float Animator::GetFloat(int id) {
  const Parameter* p = Find(id, {}, Type::Float, "GetFloat");
  return p ? p->f : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) {
  AnimatorStateInfo info;
  if (layerIndex != 0) {
    WarnOnce("#layer", "layer " + std::to_string(layerIndex) + " does not exist; there is only layer 0");
    return info;
  }
  if (!program_ || state_ < 0) return info;
  const State& s = program_->states[static_cast<std::size_t>(state_)];
  info.name = s.name;
  info.nameHash = s.id;
  info.normalizedTime = static_cast<float>(normalizedTime_);
  // This is the length actually played, so a state authored with an unusable length reports 1.
  info.length = static_cast<float>(s.length);
  info.loop = s.loop;
  info.speed = s.speed;
  return info;
}

void Animator::Enter(int state) {
  // quietUntil_ was worked out for the state being left, so the new state must get a full search
  // at its first step.
  parametersSet_ = true;
  state_ = state;
  normalizedTime_ = 0.0;
  // Makes the first step include its starting point; otherwise an event at 0 would be missed on
  // entry.
  entering_ = true;
}

bool Animator::Holds(const Condition& c) const {
  if (c.parameter < 0) return false;
  const Parameter& p = parameters_[static_cast<std::size_t>(c.parameter)];
  // Greater and Less compare as floats for both number types.
  const float value = p.type == Type::Int ? static_cast<float>(p.i) : p.f;
  switch (c.mode) {
    case Mode::If: return p.b;
    case Mode::IfNot: return !p.b;
    // The threshold is a float and is rounded to the nearest integer, so 2.6 tests for 3.
    case Mode::Equals: return p.i == static_cast<int>(std::lround(c.threshold));
    case Mode::Greater: return value > c.threshold;
    case Mode::Less: return value < c.threshold;
  }
  return false;
}

// Returns the first transition that can be taken now, or null. The result points into program_, so
// it is valid only as long as that program lives.
const Animator::Transition* Animator::FindTransition(const State& current) {
  if (!parametersSet_ && normalizedTime_ < quietUntil_) return nullptr;
  parametersSet_ = false;
  // Stays infinite when no exit time lies ahead; then only a changed parameter brings on another
  // search.
  quietUntil_ = std::numeric_limits<double>::infinity();
  auto ready = [&](const Transition& t) {
    if (t.to < 0) return false;
    if (t.exitTime && normalizedTime_ < static_cast<double>(*t.exitTime)) {
      // Remembers the nearest exit time ahead. With exit times 0.8 and 1.5 at time 0.5 the next
      // search waits for 0.8; if conditions fail there, it waits for 1.5.
      quietUntil_ = std::min(quietUntil_, static_cast<double>(*t.exitTime));
      return false;
    }
    // With no conditions this is true, so such a transition fires as soon as its exit time, if it
    // has one, is reached.
    return std::all_of(t.conditions.begin(), t.conditions.end(), [&](const Condition& c) { return Holds(c); });
  };
  // Any-state transitions come first and so win over the state's own; within each list the
  // authored order decides. The current state is not excluded as a target, so it can be restarted.
  for (const std::vector<int>* list : {&program_->anyState, &current.transitions}) {
    for (const int i : *list) {
      const Transition& t = program_->transitions[static_cast<std::size_t>(i)];
      if (ready(t)) return &t;
    }
  }
  return nullptr;
}

// Fires, in playback order, the events whose points playback passed in this step. False when a receiver swapped the
// controller or the state, or destroyed or disabled this animator: the step ends there.
bool Animator::FireEvents(const State& state, double from, double to, bool inclusive) {
  due_.clear();
  for (std::size_t i = 0; i < state.events.size(); ++i) {
    const double point = state.events[i].at;
    const auto [first, n] = Passes(point, from, to, state.loop, inclusive);
    for (std::int64_t k = 0; k < n; ++k) {
      // Stores the position counted over whole loops, so passes of different events sort together.
      // Events at 0.2 and 0.7 in a looping step from 0.6 to 1.8 fire at 0.7, 1.2 and 1.7.
      due_.push_back(Due{point + first + static_cast<double>(k), static_cast<int>(i)});
    }
  }
  if (due_.empty()) return true;
  // In place and stable (equal points keep the authored order): a sort that buffers would allocate.
  for (std::size_t i = 1; i < due_.size(); ++i) {
    for (std::size_t j = i; j > 0 && due_[j].at < due_[j - 1].at; --j) std::swap(due_[j], due_[j - 1]);
  }

  Handle<Animator> self(this);
  // Holding the old program keeps `state` valid while receivers run, and also keeps its address
  // from being reused, so the pointer comparison below cannot be fooled.
  const std::shared_ptr<const Program> playing = program_;  // a receiver may swap the controller
  const int stateIndex = state_;
  GameObject* go = gameObject();
  for (std::size_t k = 0; k < due_.size(); ++k) {
    go->SendMessage(state.events[static_cast<std::size_t>(due_[k].event)].method);
    // The handle must be tested first: if the receiver destroyed this animator, no member may be
    // read. The remaining events of the step are dropped.
    if (!self || !isActiveAndEnabled() || program_ != playing || state_ != stateIndex) return false;
  }
  return true;
}

void Animator::Tick(float dt) {
  // Also rejects a NaN step. While scaled time stands still nothing fires, not even an event at 0
  // of a state just entered.
  if (!program_ || state_ < 0 || !(dt > 0.0f)) return;
  const State& state = program_->states[static_cast<std::size_t>(state_)];
  // Normalised time per second: animator speed 2, state speed 1 and length 4 give 0.5, so a step
  // of 0.1 s adds 0.05. Negative speeds count as 0, so playback never runs backwards.
  const double rate = std::max(0.0f, speed_) * std::max(0.0f, state.speed) / state.length;
  const double from = normalizedTime_;
  const bool entering = entering_;
  // Cleared before events fire, because a receiver that assigns a controller sets it again through
  // Enter, and that must survive this step.
  entering_ = false;
  // Stored before the events, so receivers that ask for the state see the time at the end of the
  // step.
  normalizedTime_ = from + static_cast<double>(dt) * (std::isfinite(rate) ? rate : 0.0);

  // True only when nothing changed: the program and so `state` are still there.
  if (!FireEvents(state, from, normalizedTime_, entering)) return;
  if (const Transition* t = FindTransition(state)) {
    // Only the triggers tested by the transition taken are used up; other triggers stay set for
    // later, and bools keep their values.
    for (const Condition& c : t->conditions) {
      if (c.mode != Mode::If || c.parameter < 0) continue;
      Parameter& p = parameters_[static_cast<std::size_t>(c.parameter)];
      if (p.type == Type::Trigger) p.b = false;
    }
    // Enter resets the time to 0, so any overshoot past the exit time is dropped, and at most one
    // transition is taken in a step.
    Enter(t->to);
  }
}
