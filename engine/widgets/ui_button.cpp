/*
 * Clears the press when a button is disabled, and fires its click bindings.
 */
#include "engine/widgets/ui_button.h"

void UIButton::SetIsEnabled(bool enabled) {
  isEnabled_ = enabled;
  if (!enabled) pressed_ = false;
}

void UIButton::Click() { onClick_.Run(this); }
