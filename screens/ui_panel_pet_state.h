#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/statics.h"

// The selected cat's needs panel. Its bars, buttons and state switches come with the home screens;
// for now it only takes the calls the pet core makes.
class UIPanelpetState : public Behaviour {
 public:
  static inline StaticValue<Handle<UIPanelpetState>> instance;
  static inline StaticValue<bool> is_on{false};

  void Awake() override { instance = Handle<UIPanelpetState>(this); }

  static void Show() { is_on = true; }
  static void Hide() { is_on = false; }
  virtual void ChangeSleepButtonStatus(bool) {}
  virtual void ChangeLabeldefault(float, bool) {}
  virtual void ChangeLabelEat(float, bool) {}
  virtual void ChangeLabelHappy(float, bool) {}
  virtual void ChangeLabelSleep(float, bool) {}
};
