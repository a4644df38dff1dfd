/*
 * Switches a toggle and, in a group, turns the others off first, so their handlers run before this
 * one is on.
 */
#include "engine/widgets/ui_toggle.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

void UIToggle::SetValue(bool value) {
  if (value == value_) return;
  if (value && group_ != 0) {
    Handle<UIToggle> self(this);
    for (UIToggle* other : gameObject()->world().FindObjectsOfType<UIToggle>()) {
      if (other != this && other->group_ == group_) other->SetValue(false);
    }
    // A handler of another toggle may have destroyed this one.
    if (!self) return;
  }
  value_ = value;
  onChange_.Invoke();
}

void UIToggle::OnClick() {
  if (value_ && group_ != 0) return;
  SetValue(!value_);
}

void UIToggle::RegisterMethods(MethodTable& table) { table.Add("OnClick", &UIToggle::OnClick); }
