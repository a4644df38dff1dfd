#pragma once

#include "screens/ad_closing_panel.h"

// The how-to-play panel, opened from the level panel; its closing is an ad chance.
class UIPanelHowToPlay : public AdClosingPanel<UIPanelHowToPlay> {
 public:
  bool ShowAdsVideo = false;

  void ButtonClose();
  bool& VideoFlag() { return ShowAdsVideo; }
};
