#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/debug/log.h"

#include <algorithm>
#include <cmath>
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

bool UsableLength(float length) { return std::isfinite(length) && length > 0.0f; }

// Whether a condition of this mode can test a parameter of this type.
bool Fits(Mode mode, Type type) {
  switch (mode) {
    case Mode::If: return type == Type::Trigger || type == Type::Bool;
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
  double first = std::max(0.0, inclusive ? std::ceil(from - e) : std::floor(from - e) + 1.0);
  double last = std::floor(to - e);
  if (!loop) last = std::min(last, 0.0);
  return {first, last >= first ? static_cast<std::int64_t>(last - first) + 1 : 0};
}

}  // namespace

void Animator::Awake() { gameObject()->world().System<AnimationSystem>().Add(this); }

void Animator::OnDestroy() { gameObject()->world().System<AnimationSystem>().Remove(this); }

void Animator::WarnOnce(const std::string& key, const std::string& text) {
  if (warned_.insert(key).second) Debug::LogWarning("Animator on '" + name() + "': " + text);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
  if (controller == controller_) return;
  controller_ = std::move(controller);
  parameters_.clear();
  warned_.clear();
  state_.clear();
  normalizedTime_ = 0.0;
  if (!controller_) return;
  Check(*controller_);
  Restart();
}

void Animator::OnEnable() {
  if (controller_) Enter(controller_->EntryState());
}

void Animator::Restart() {
  parameters_.clear();
  for (const AnimatorControllerParameter& p : controller_->parameters) {
    parameters_.push_back(Parameter{p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool && p.type != Type::Trigger});
  }
  Enter(controller_->EntryState());
}

// Each part of the data that cannot work is an error once, at assignment; at run time it simply never fires.
void Animator::Check(const AnimatorController& c) const {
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
  for (const AnimationEvent& e : c.events) {
    if (!c.FindState(e.state)) Debug::LogError(where + "event '" + e.method + "' on unknown state '" + e.state + "'");
    if (!(e.normalizedTime >= 0.0f && e.normalizedTime <= 1.0f)) {
      Debug::LogError(where + "event '" + e.method + "' needs a normalised time in 0..1");
    }
  }
}

Animator::Parameter* Animator::Find(std::string_view name, Type type, const char* what) {
  for (Parameter& p : parameters_) {
    if (p.name != name) continue;
    if (p.type == type) return &p;
    WarnOnce(std::string(name), std::string(what) + ": parameter '" + std::string(name) + "' is a " +
                                     TypeName(p.type) + ", not a " + TypeName(type));
    return nullptr;
  }
  WarnOnce(std::string(name), std::string(what) + ": parameter '" + std::string(name) + "' does not exist");
  return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
  if (Parameter* p = Find(name, Type::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Parameter* p = Find(name, Type::Trigger, "ResetTrigger")) p->b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Parameter* p = Find(name, Type::Bool, "SetBool")) p->b = value;
}
bool Animator::GetBool(std::string_view name) {
  const Parameter* p = Find(name, Type::Bool, "GetBool");
  return p && p->b;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Parameter* p = Find(name, Type::Int, "SetInteger")) p->i = value;
}
int Animator::GetInteger(std::string_view name) {
  const Parameter* p = Find(name, Type::Int, "GetInteger");
  return p ? p->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Parameter* p = Find(name, Type::Float, "SetFloat")) p->f = value;
}
float Animator::GetFloat(std::string_view name) {
  const Parameter* p = Find(name, Type::Float, "GetFloat");
  return p ? p->f : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) {
  AnimatorStateInfo info;
  if (layerIndex != 0) {
    WarnOnce("#layer", "layer " + std::to_string(layerIndex) + " does not exist; there is only layer 0");
    return info;
  }
  const AnimatorState* s = controller_ ? controller_->FindState(state_) : nullptr;
  if (!s) return info;
  info.name = s->name;
  info.normalizedTime = static_cast<float>(normalizedTime_);
  info.length = UsableLength(s->length) ? s->length : 1.0f;
  info.loop = s->loop;
  info.speed = s->speed;
  return info;
}

void Animator::Enter(const AnimatorState* state) {
  state_ = state ? state->name : std::string();
  normalizedTime_ = 0.0;
  entering_ = true;
}

bool Animator::Holds(const AnimatorCondition& c) const {
  const Parameter* p = nullptr;
  for (const Parameter& q : parameters_) {
    if (q.name == c.parameter) p = &q;
  }
  if (!p || !Fits(c.mode, p->type)) return false;
  const float value = p->type == Type::Int ? static_cast<float>(p->i) : p->f;
  switch (c.mode) {
    case Mode::If: return p->b;
    case Mode::IfNot: return !p->b;
    case Mode::Equals: return p->i == static_cast<int>(std::lround(c.threshold));
    case Mode::Greater: return value > c.threshold;
    case Mode::Less: return value < c.threshold;
  }
  return false;
}

const AnimatorStateTransition* Animator::FindTransition(const AnimatorState& current) const {
  auto ready = [&](const AnimatorStateTransition& t) {
    if (!controller_->FindState(t.to)) return false;
    if (t.exitTime && normalizedTime_ < static_cast<double>(*t.exitTime)) return false;
    return std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) { return Holds(c); });
  };
  for (const AnimatorStateTransition& t : controller_->transitions) {
    if (t.from.empty() && ready(t)) return &t;
  }
  for (const AnimatorStateTransition& t : controller_->transitions) {
    if (t.from == current.name && ready(t)) return &t;
  }
  return nullptr;
}

// Fires, in playback order, the events whose points playback passed in this step. False when a receiver swapped the
// controller or the state, or destroyed or disabled this animator: the step ends there.
bool Animator::FireEvents(const AnimatorState& state, double from, double to, bool inclusive) {
  struct Due {
    double at;
    std::size_t index;
  };
  std::vector<Due> due;
  const std::vector<AnimationEvent>& events = controller_->events;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const AnimationEvent& e = events[i];
    if (e.state != state.name || !(e.normalizedTime >= 0.0f && e.normalizedTime <= 1.0f)) continue;
    const double point = e.normalizedTime;
    const auto [first, n] = Passes(point, from, to, state.loop, inclusive);
    for (std::int64_t k = 0; k < n; ++k) due.push_back(Due{point + first + static_cast<double>(k), i});
  }
  if (due.empty()) return true;
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
  // Copied: a receiver may edit the shared data.
  std::vector<std::string> methods;
  for (const Due& d : due) methods.push_back(events[d.index].method);

  Handle<Animator> self(this);
  const std::shared_ptr<AnimatorController> playing = controller_;
  const std::string stateName = state.name;
  GameObject* go = gameObject();
  for (const std::string& method : methods) {
    go->SendMessage(method);
    if (!self || !isActiveAndEnabled() || controller_ != playing || state_ != stateName) return false;
  }
  return true;
}

void Animator::Tick(float dt) {
  if (!controller_ || !(dt > 0.0f)) return;
  const AnimatorState* state = controller_->FindState(state_);
  if (!state) return;
  const double length = UsableLength(state->length) ? state->length : 1.0;
  const double rate = std::max(0.0f, speed_) * std::max(0.0f, state->speed) / length;
  const double from = normalizedTime_;
  const bool entering = entering_;
  entering_ = false;
  normalizedTime_ = from + static_cast<double>(dt) * (std::isfinite(rate) ? rate : 0.0);

  const std::shared_ptr<AnimatorController> keep = controller_;  // events may drop the last owner
  if (!FireEvents(*state, from, normalizedTime_, entering)) return;
  state = controller_->FindState(state_);
  if (!state) return;
  if (const AnimatorStateTransition* t = FindTransition(*state)) {
    for (const AnimatorCondition& c : t->conditions) {
      if (c.mode != Mode::If) continue;
      for (Parameter& p : parameters_) {
        if (p.name == c.parameter && p.type == Type::Trigger) p.b = false;
      }
    }
    Enter(controller_->FindState(t->to));
  }
}
