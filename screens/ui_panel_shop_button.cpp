#include "screens/ui_panel_shop_button.h"

void UIPanelShopButton::Awake() {
  instance = this;
  is_on = false;
}

void UIPanelShopButton::ChangeCurrentCoin(int /*coin*/) {}
