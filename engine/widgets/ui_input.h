#pragma once

#include "engine/core/behaviour.h"
#include "engine/widgets/ui_binding.h"

#include <string>
#include <type_traits>
#include <vector>

class UILabel;

// A text field on a label: its value is the text of the label on its own object. Submitting runs the
// submit bindings in order, as a button's click does; the Return key submits every enabled field on an
// active object, and a script may set the value and submit.
class UIInput : public Behaviour {
 public:
  // "" without a label on the object.
  std::string value() const;
  void SetValue(std::string text);

  std::vector<UIBinding>& onSubmit() { return onSubmit_.list(); }
  void AddOnSubmit(Behaviour* target, std::string methodName) { onSubmit_.Add(this, target, std::move(methodName)); }
  template <class C>
    requires std::is_base_of_v<Behaviour, C>
  void AddOnSubmit(C* target, void (C::*method)()) {
    onSubmit_.Add(this, target, method);
  }

  void Submit();
  void Update() override;

 private:
  UILabel* label() const;

  UIBindings onSubmit_{"UIInput"};
};
