#pragma once

#include "engine/ads/display_ad_request.h"

#include <functional>
#include <memory>
#include <string>

// A rewarded full-screen ad of the display-ad SDK stand-in: loaded once, shown once; a shown ad
// opens, grants its reward and closes. Main thread only, but its callbacks may run on the SDK's
// own thread.
class DisplayRewardedAd : public std::enable_shared_from_this<DisplayRewardedAd> {
  struct Key {};

 public:
  DisplayRewardedAd(Key, std::string unitId);
  static std::shared_ptr<DisplayRewardedAd> Create(std::string unitId);

  void LoadAd(const DisplayAdRequest& request);
  bool IsLoaded() const { return loaded_ && !destroyed_; }
  void Show();
  void Destroy();

  std::function<void()> onAdLoaded;
  std::function<void(const std::string& message)> onAdFailedToLoad;
  std::function<void()> onAdOpening;
  std::function<void(const std::string& message)> onAdFailedToShow;
  std::function<void(double amount, const std::string& type)> onUserEarnedReward;
  std::function<void()> onAdClosed;

  bool destroyed() const { return destroyed_; }

 private:
  std::string unitId_;
  bool loaded_ = false;
  bool destroyed_ = false;
};
