/*
 * Stores click listeners as bindings on weakly held targets and runs them in order.
 */
#include "engine/canvas/button.h"

#include "engine/debug/log.h"

void Button::Bind(Behaviour* target, std::function<void(Behaviour&)> call) {
  if (!target) {
    Debug::LogError("Button '" + name() + "': a listener needs a target");
    return;
  }
  onClick_.push_back({target, std::move(call)});
}

bool Button::IsInteractable() const { return interactable && isActiveAndEnabled(); }

void Button::Click() {
  Handle<Behaviour> self(this);
  // A listener may add or clear listeners, which would invalidate iteration over onClick_ itself.
  const std::vector<Binding> bindings = onClick_;
  for (const Binding& b : bindings) {
    if (!self) return;
    if (Behaviour* target = b.target.get()) b.call(*target);
  }
}
