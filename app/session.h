#pragma once

#include "app/script.h"
#include "engine/math/vector2.h"

#include <optional>
#include <ostream>
#include <string>

class World;

// The process exit statuses of `cathome`.
enum ExitStatus { kExitOk = 0, kExitFailure = 1, kExitUsage = 2, kExitExpectation = 3 };

// Plays a checked script into a world; stops running frames once the game or the script asked to quit.
class Session {
 public:
  Session(World& world, double dt, std::ostream& out) : world_(world), dt_(dt), out_(out) {}

  bool quit() const;
  void Frames(long long n);

  // Runs one command; returns the exit status it ends the run with, or nothing to go on.
  std::optional<int> Run(const ScriptCommand& c);

 private:
  using Result = std::optional<int>;

  void Step() { Frames(1); }
  void Tap(double x, double y);
  Result Drag(const ScriptCommand& c);
  Result Swipe(const ScriptCommand& c);
  Result Touch(const ScriptCommand& c);
  Result TapObject(const ScriptCommand& c);
  Result HoldObject(const ScriptCommand& c);
  Result DragThrough(const ScriptCommand& c);
  // Where tap-object, hold-object and drag-through touch the object NAME (or at a path), or the result that stops
  // the script.
  Result ObjectScreenPoint(const ScriptCommand& c, const std::string& name, Vector2& at);
  Result Click(const ScriptCommand& c);
  Result Key(const ScriptCommand& c);
  Result Type(const ScriptCommand& c);
  Result SetPref(const ScriptCommand& c);
  Result ExpectScene(const ScriptCommand& c);
  Result ExpectActive(const ScriptCommand& c);
  Result ExpectPref(const ScriptCommand& c);
  Result ExpectText(const ScriptCommand& c);
  Result Tagged(const ScriptCommand& c);
  Result Inspect(const ScriptCommand& c);
  Result Tree(const ScriptCommand& c);

  // A command that cannot be carried out (status 1), and an expectation that failed (status 3).
  Result Failure(const ScriptCommand& c, const std::string& what);
  Result Expectation(const ScriptCommand& c, const std::string& what);

  World& world_;
  double dt_;
  std::ostream& out_;
  bool quitScript_ = false;
};
