#pragma once

#include "engine/core/behaviour.h"
#include "engine/widgets/ui_binding.h"

#include <string>
#include <type_traits>
#include <vector>

// A clickable widget's behaviour. The UI camera presses, releases and clicks it.
class UIButton : public Behaviour {
 public:
  // A button that is not enabled ignores presses and clicks but still catches the pointer.
  bool isEnabled() const { return isEnabled_; }
  void SetIsEnabled(bool enabled);
  bool isPressed() const { return pressed_; }

  std::vector<UIBinding>& onClick() { return onClick_.list(); }
  void AddOnClick(Behaviour* target, std::string methodName) { onClick_.Add(this, target, std::move(methodName)); }
  template <class C>
    requires std::is_base_of_v<Behaviour, C>
  void AddOnClick(C* target, void (C::*method)()) {
    onClick_.Add(this, target, method);
  }
  template <class C>
    requires std::is_base_of_v<Behaviour, C>
  void AddOnClick(C* target, void (C::*method)(GameObject*)) {
    onClick_.Add(this, target, method);
  }

  // Runs the bindings in order, skipping those whose target is gone. Works whether or not the
  // button is enabled: that gate is the UI camera's.
  void Click();

 private:
  friend class UICamera;

  bool isEnabled_ = true;
  bool pressed_ = false;
  UIBindings onClick_{"UIButton"};
};
