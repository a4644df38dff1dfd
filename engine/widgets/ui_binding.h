#pragma once

#include "engine/core/behaviour.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

class GameObject;

// One thing a widget does when it fires (a button's click, a tween's end): a method of a behaviour,
// called by name (no argument) or through a member pointer, which may take the widget's own object.
struct UIBinding {
  Handle<Behaviour> target;
  std::string method;                                 // by name, when `call` is empty
  std::function<void(Behaviour&, GameObject*)> call;  // from a member pointer
};

// A widget's ordered bindings for one event. `kind` names the widget's class in the log lines.
class UIBindings {
 public:
  explicit UIBindings(const char* kind) : kind_(kind) {}

  std::vector<UIBinding>& list() { return list_; }
  const std::vector<UIBinding>& list() const { return list_; }

  // `owner` is the widget the bindings belong to; a binding without a target or method is refused
  // with a logged error.
  void Add(const Component* owner, Behaviour* target, std::string methodName);
  template <class C>
    requires std::is_base_of_v<Behaviour, C>
  void Add(const Component* owner, C* target, void (C::*method)()) {
    if (!Accept(owner, target, method != nullptr)) return;
    list_.push_back({target, {}, [method](Behaviour& b, GameObject*) { (static_cast<C&>(b).*method)(); }});
  }
  template <class C>
    requires std::is_base_of_v<Behaviour, C>
  void Add(const Component* owner, C* target, void (C::*method)(GameObject*)) {
    if (!Accept(owner, target, method != nullptr)) return;
    list_.push_back(
        {target, {}, [method](Behaviour& b, GameObject* sender) { (static_cast<C&>(b).*method)(sender); }});
  }

  // Runs the bindings in order on a copy of the list (a handler may change it), skipping targets that
  // are gone, and stops early when `owner` itself is removed by a handler.
  void Run(Component* owner) const;

 private:
  bool Accept(const Component* owner, const Behaviour* target, bool hasMethod) const;

  const char* kind_;
  std::vector<UIBinding> list_;
};
