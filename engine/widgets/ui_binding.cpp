/*
 * Stores a widget's bindings and fires them in order. Handlers may destroy the widget or edit its
 * list, so Run works from copies and handles.
 */
#include "engine/widgets/ui_binding.h"

#include "engine/core/game_object.h"
#include "engine/debug/log.h"

bool UIBindings::Accept(const Component* owner, const Behaviour* target, bool hasMethod) const {
  if (target && hasMethod) return true;
  Debug::LogError(std::string(kind_) + " '" + owner->name() + "': a binding needs a target and a method");
  return false;
}

void UIBindings::Add(const Component* owner, Behaviour* target, std::string methodName) {
  if (!Accept(owner, target, !methodName.empty())) return;
  // Leaving `call` empty is what makes Run look the method up by name, so a misspelt name is only
  // reported when the widget fires.
  list_.push_back({target, std::move(methodName), {}});
}

void UIBindings::Run(Component* owner) const {
  Handle<Component> self(owner);
  GameObject* sender = owner->gameObject();
  // Copied now because a handler may destroy the object before the error line needs its name.
  const std::string senderName = sender->name();
  const std::vector<UIBinding> bindings = list_;
  for (const UIBinding& b : bindings) {
    if (!self) return;
    Behaviour* target = b.target.get();
    if (!target) continue;
    if (b.call) {
      b.call(*target, sender);
    } else if (!target->CallMethod(b.method)) {
      Debug::LogError(std::string(kind_) + " '" + senderName + "': '" + target->name() + "' has no method '" +
                      b.method + "'");
    }
  }
}
