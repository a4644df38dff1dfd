#include "screens/ui_panel_shop_button.h"

void UIPanelShopButton::Awake() { instance = this; }

void UIPanelShopButton::ChangeCurrentCoin(int /*coin*/) {}
