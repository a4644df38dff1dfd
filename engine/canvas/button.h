#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

class GameObject;

// A canvas button: a click runs its bindings in order. The pointer reaches it through a Graphic on its
// object or under it (Canvas). A button that is not interactable, not enabled or not active ignores the
// pointer; Click() itself runs the bindings whatever the state, as a call from code does.
class Button : public Behaviour {
 public:
  bool interactable = true;

  // One thing a click does: a method of a behaviour with no argument or with the argument bound here.
  struct Binding {
    Handle<Behaviour> target;
    std::function<void(Behaviour&)> call;
  };

  template <class C>
    requires std::is_base_of_v<Behaviour, C>
  void AddListener(C* target, void (C::*method)()) {
    Bind(target, [method](Behaviour& b) { (static_cast<C&>(b).*method)(); });
  }
  template <class C>
    requires std::is_base_of_v<Behaviour, C>
  void AddListener(C* target, void (C::*method)(int), int argument) {
    Bind(target, [method, argument](Behaviour& b) { (static_cast<C&>(b).*method)(argument); });
  }
  template <class C>
    requires std::is_base_of_v<Behaviour, C>
  void AddListener(C* target, void (C::*method)(const std::string&), std::string argument) {
    Bind(target, [method, argument = std::move(argument)](Behaviour& b) { (static_cast<C&>(b).*method)(argument); });
  }
  // The argument is an object (the button's own, most often), passed while it exists and as null after.
  template <class C>
    requires std::is_base_of_v<Behaviour, C>
  void AddListener(C* target, void (C::*method)(GameObject*), GameObject* argument) {
    Handle<GameObject> object(argument);
    Bind(target, [method, object](Behaviour& b) { (static_cast<C&>(b).*method)(object.get()); });
  }

  const std::vector<Binding>& onClick() const { return onClick_; }
  void RemoveAllListeners() { onClick_.clear(); }

  // Whether the pointer may press and click it now.
  bool IsInteractable() const;

  // Runs the bindings in order on a copy of the list, skipping targets that are gone and stopping when
  // the button itself is removed by one.
  void Click();

 private:
  void Bind(Behaviour* target, std::function<void(Behaviour&)> call);

  std::vector<Binding> onClick_;
};
