#include "screens/ui_panel_level.h"

void UIPanelLevel::Awake() {
  instance = this;
  is_on = false;
}

void UIPanelLevel::ChangeCurrentLevel(int /*level*/) {}
void UIPanelLevel::ChangeCurrentProExp(float /*current_exp*/, float /*max_exp*/) {}
