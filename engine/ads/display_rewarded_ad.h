#pragma once

#include "engine/ads/display_full_screen_ad.h"

#include <functional>
#include <memory>
#include <string>

// A rewarded full-screen ad of the display-ad SDK stand-in: loaded once, shown once; a shown ad
// opens, grants its reward and closes, all in the stand-in's next step.
class DisplayRewardedAd : public DisplayFullScreenAd {
  struct Key {};

 public:
  DisplayRewardedAd(Key, std::string unitId);
  static std::shared_ptr<DisplayRewardedAd> Create(std::string unitId);

  // An ad that is not loaded reports a failure to show instead.
  void Show();

  std::function<void()> onAdOpening;
  std::function<void(const std::string& message)> onAdFailedToShow;
  std::function<void(double amount, const std::string& type)> onUserEarnedReward;
  std::function<void()> onAdClosed;
};
