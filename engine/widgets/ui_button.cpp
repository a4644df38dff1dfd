#include "engine/widgets/ui_button.h"

#include "engine/core/game_object.h"
#include "engine/debug/log.h"

void UIButton::SetIsEnabled(bool enabled) {
  isEnabled_ = enabled;
  if (!enabled) pressed_ = false;
}

bool UIButton::Accept(const Behaviour* target, bool hasMethod) const {
  if (target && hasMethod) return true;
  Debug::LogError("UIButton '" + name() + "': a click binding needs a target and a method");
  return false;
}

void UIButton::AddOnClick(Behaviour* target, std::string methodName) {
  if (!Accept(target, !methodName.empty())) return;
  onClick_.push_back({target, std::move(methodName), {}});
}

void UIButton::Click() {
  Handle<UIButton> self(this);
  GameObject* sender = gameObject();
  const std::vector<UIButtonBinding> bindings = onClick_;  // a handler may change the list
  for (const UIButtonBinding& b : bindings) {
    if (!self) return;  // removed by a handler
    Behaviour* target = b.target.get();
    if (!target) continue;
    if (b.call) {
      b.call(*target, sender);
    } else if (!target->CallMethod(b.method)) {
      Debug::LogError("UIButton '" + sender->name() + "': '" + target->name() + "' has no method '" + b.method + "'");
    }
  }
}
