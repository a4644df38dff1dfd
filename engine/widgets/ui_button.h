#pragma once

#include "engine/core/behaviour.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

class GameObject;

// One thing a button does when clicked: a method of a behaviour, called by name (no argument) or
// through a member pointer, which may take the button's own object.
struct UIButtonBinding {
  Handle<Behaviour> target;
  std::string method;                                 // by name, when `call` is empty
  std::function<void(Behaviour&, GameObject*)> call;  // from a member pointer
};

// A clickable widget's behaviour. The UI camera presses, releases and clicks it.
class UIButton : public Behaviour {
 public:
  // A button that is not enabled ignores presses and clicks but still catches the pointer.
  bool isEnabled() const { return isEnabled_; }
  void SetIsEnabled(bool enabled);
  bool isPressed() const { return pressed_; }

  std::vector<UIButtonBinding>& onClick() { return onClick_; }
  void AddOnClick(Behaviour* target, std::string methodName);
  template <class C>
    requires std::is_base_of_v<Behaviour, C>
  void AddOnClick(C* target, void (C::*method)()) {
    if (!Accept(target, method != nullptr)) return;
    onClick_.push_back({target, {}, [method](Behaviour& b, GameObject*) { (static_cast<C&>(b).*method)(); }});
  }
  template <class C>
    requires std::is_base_of_v<Behaviour, C>
  void AddOnClick(C* target, void (C::*method)(GameObject*)) {
    if (!Accept(target, method != nullptr)) return;
    onClick_.push_back(
        {target, {}, [method](Behaviour& b, GameObject* sender) { (static_cast<C&>(b).*method)(sender); }});
  }

  // Runs the bindings in order, skipping those whose target is gone. Works whether or not the
  // button is enabled: that gate is the UI camera's.
  void Click();

 private:
  friend class UICamera;
  bool Accept(const Behaviour* target, bool hasMethod) const;

  bool isEnabled_ = true;
  bool pressed_ = false;
  std::vector<UIButtonBinding> onClick_;
};
