#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

// An on/off switch. Toggles sharing a group other than 0 work as radio buttons: turning one on
// turns the others (on active objects) off, and tapping the one that is on keeps it on.
class UIToggle : public Behaviour {
 public:
  bool value() const { return value_; }
  void SetValue(bool value);
  int group() const { return group_; }
  void SetGroup(int group) { group_ = group; }
  // Raised after each real change of value.
  Event<>& onChange() { return onChange_; }

  // A tap on the toggle's object (delivered by the UI camera).
  void OnClick();
  static void RegisterMethods(MethodTable& table);

 private:
  bool value_ = false;
  int group_ = 0;
  Event<> onChange_;
};
