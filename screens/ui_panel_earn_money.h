#pragma once

#include "screens/ad_closing_panel.h"

// The earn-money panel: its one action leads to the mini-game selection, where coins are earned; its closing
// is an ad chance.
class UIPanelEarnMoney : public AdClosingPanel<UIPanelEarnMoney> {
 public:
  bool ShowAdsVideo = false;

  // Buttons.
  void ClosePanel();
  // Into the mini-games, with no ad chance; the home's way back (GamedataValue::Last_Scene_Name) stays.
  void OpenPlayGamePanel();

  bool& VideoFlag() { return ShowAdsVideo; }
};
