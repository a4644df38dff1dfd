#include "screens/ui_panel_upgrade.h"

void UIPanelUpgrade::Show() {
  if (UIPanelUpgrade* panel = instance.get().get()) panel->_Show();
}

void UIPanelUpgrade::Awake() { instance = this; }

void UIPanelUpgrade::_Show() {}
