/*
 * Builds two animation state machines from tables of parameters, states and transitions, each once
 * on its first request. The first picks among four states by one integer and three flags. The
 * second turns each row of a clip table into a trigger, a state and a transition of the same name,
 * then adds the ways back for clips that do not loop. Callers share the built objects, so a change
 * made through one returned pointer reaches every holder.
 */
#include "content/animation/cat_controllers.h"

#include "engine/animation/animator_controller.h"

#include <string>
#include <vector>

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// The name does triple duty as trigger, state and transition target, so it must be unique within
// the table.
struct Clip {
  const char* name;
  float length;
  bool loop;
};

// Idles and sleep loop; a reaction plays once and settles back into the default idle.
constexpr Clip kOtherStates[] = {
    {"Default_idleA", 2.0f, true}, {"SleepIdleA", 2.4f, true}, {"Sleep", 3.0f, true},
    {"ToSleep", 1.6f, false},      {"ToWakeUp", 1.4f, false},  {"EatIdleA", 2.0f, true},
    {"Eat", 2.2f, false},          {"HappyIdleA", 1.8f, true}, {"Run", 0.6f, true},
    {"Walk", 1.0f, true},          {"Head", 1.2f, false},      {"Body", 1.2f, false},
    {"LegRight", 1.0f, false},     {"LegLeft", 1.0f, false},   {"HitRight", 0.9f, false},
    {"HitLeft", 0.9f, false},      {"HitBack", 0.9f, false},   {"HitFront", 0.9f, false},
};

// An If test reads a flag or trigger and compares no number, so the threshold is just 0.
AnimatorCondition If(const char* parameter) { return AnimatorCondition{Mode::If, parameter, 0.0f}; }

}  // namespace

std::shared_ptr<AnimatorController> CatAnimatorNone() {
  static const std::shared_ptr<AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "_ani_None";
    c->parameters = {{"pat", Type::Int, 0.0f, 0, false},
                     {"run", Type::Bool, 0.0f, 0, false},
                     {"walk", Type::Bool, 0.0f, 0, false},
                     {"y_walk", Type::Bool, 0.0f, 0, false}};
    c->states = {{"Idle", 2.0f, true, 1.0f}, {"Walk", 1.0f, true, 1.0f}, {"Run", 0.6f, true, 1.0f},
                 {"Sleep", 3.0f, true, 1.0f}};
    // Sleep is left only through "pat": with run set while asleep, the cat first needs pat below
    // 30 to reach Idle, and from there goes on to Run. When run clears while walk is still set,
    // Run goes to Walk; with all three flags clear it goes to Idle.
    c->defaultState = "Idle";
    // 30 is the sleeping variant of "pat"; 0..9 are awake idles.
    c->transitions = {
        {"Idle", "Sleep", {{Mode::Equals, "pat", 30.0f}}, std::nullopt},
        {"Sleep", "Idle", {{Mode::Less, "pat", 30.0f}}, std::nullopt},
        {"Idle", "Run", {If("run")}, std::nullopt},
        {"Idle", "Walk", {If("walk")}, std::nullopt},
        {"Idle", "Walk", {If("y_walk")}, std::nullopt},
        {"Walk", "Run", {If("run")}, std::nullopt},
        {"Run", "Walk", {{Mode::IfNot, "run", 0.0f}, If("walk")}, std::nullopt},
        {"Walk", "Idle", {{Mode::IfNot, "walk", 0.0f}, {Mode::IfNot, "y_walk", 0.0f}, {Mode::IfNot, "run", 0.0f}},
         std::nullopt},
        {"Run", "Idle", {{Mode::IfNot, "walk", 0.0f}, {Mode::IfNot, "y_walk", 0.0f}, {Mode::IfNot, "run", 0.0f}},
         std::nullopt},
    };
    return c;
  }();
  return controller;
}

std::shared_ptr<AnimatorController> CatAnimatorOther() {
  static const std::shared_ptr<AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "_ani_Other";
    for (const Clip& clip : kOtherStates) {
      c->parameters.push_back({clip.name, Type::Trigger, 0.0f, 0, false});
      c->states.push_back({clip.name, clip.length, clip.loop, 1.0f});
      // The empty source name means any state, so a trigger can cut a clip short.
      c->transitions.push_back({"", clip.name, {If(clip.name)}, std::nullopt});
    }
    c->defaultState = "Default_idleA";
    for (const Clip& clip : kOtherStates) {
      // Looping clips get no way back and stay until another trigger fires. The std::string makes
      // this a comparison of text, not of pointers.
      if (!clip.loop && std::string(clip.name) != "ToSleep") {
        // No condition, only the exit time 1: Eat, for example, plays through its length of 2.2
        // and then returns to Default_idleA.
        c->transitions.push_back({clip.name, "Default_idleA", {}, 1.0f});
      }
    }
    // Falling asleep must end in the looping Sleep state, not the awake idle, hence its exclusion
    // from the loop above.
    c->transitions.push_back({"ToSleep", "Sleep", {}, 1.0f});
    return c;
  }();
  return controller;
}
