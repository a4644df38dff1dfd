#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/statics.h"

// The home scene's controller: frame rate, the back key, the scene's first push to the screens and the
// exit time stamp, saved 2 s after the scene starts and every 30 s after that.
class UIController : public Behaviour {
 public:
  static inline StaticValue<Handle<UIController>> instance;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Stores the exit time stamp of the device's local date and time now.
  void SaveCurrentTime();
  // Whether the pointer is over a 2D widget now.
  static bool IsMouseOverUI();
  static int timeChangeToSecond(int day, int hour, int minute, int second) {
    return day * 86400 + hour * 3600 + minute * 60 + second;
  }

  static void RegisterMethods(MethodTable& t);

 private:
  Routine SaveRoutine();
  WaitForSeconds second{30.0f};  // made once, reused for every pause
};
