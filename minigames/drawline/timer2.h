#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/time/routine.h"

class MethodTable;
class Text;

// The draw-line game's count-up clock: "Time : " and the started seconds.
class Timer2 : public Behaviour {
 public:
  static inline StaticValue<int> timeInSeconds{0};

  Handle<Text> uiText;

  static void RegisterMethods(MethodTable& table);

  void Awake() override;
  // Also the engine's first-frame call, which finds the clock already running.
  void Start() override;
  void Stop();
  bool running() const { return isRunning; }

 private:
  Routine Wait();
  bool isRunning = false;
};
