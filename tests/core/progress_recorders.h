#pragma once

#include "screens/ui_hud.h"
#include "screens/ui_panel_level.h"
#include "screens/ui_panel_shop_button.h"
#include "screens/ui_panel_upgrade.h"

#include <string>
#include <vector>

// Screens that write every call they get into one shared list, in call order.
inline std::vector<std::string>& ScreenCalls() {
  // One list serves the whole program and keeps its entries until someone clears it.
  static std::vector<std::string> calls;
  return calls;
}

// Shortens a number for the log: 2.5 becomes "2.500000" and then "2.5". For 100 the erasing stops
// at the point, which is then dropped, so the zeros of "100" survive.
inline std::string Num(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

class RecordingHud : public UIHUD {
 public:
  void ChangeCurrentLevel(int level) override { ScreenCalls().push_back("hud level " + std::to_string(level)); }
  void ChangeCurrentCoin(int coin) override { ScreenCalls().push_back("hud coin " + std::to_string(coin)); }
  void ChangeCurrentProExp(float current, float max) override {
    ScreenCalls().push_back("hud exp " + Num(current) + "/" + Num(max));
  }
};

class RecordingLevelPanel : public UIPanelLevel {
 public:
  void ChangeCurrentLevel(int level) override { ScreenCalls().push_back("panel level " + std::to_string(level)); }
  void ChangeCurrentProExp(float current, float max) override {
    ScreenCalls().push_back("panel exp " + Num(current) + "/" + Num(max));
  }
};

class RecordingShopMenu : public UIPanelShopButton {
 public:
  void ChangeCurrentCoin(int coin) override { ScreenCalls().push_back("shop coin " + std::to_string(coin)); }
};

class RecordingUpgrade : public UIPanelUpgrade {
 public:
  void _Show() override { ScreenCalls().push_back("upgrade shown"); }
};
