#pragma once

#include "engine/ads/display_ad_request.h"

#include <functional>
#include <memory>
#include <string>

// A full-screen interstitial of the display-ad SDK stand-in: loaded once, shown once. Main
// thread only, but its callbacks may run on the SDK's own thread.
class DisplayInterstitial : public std::enable_shared_from_this<DisplayInterstitial> {
  struct Key {};

 public:
  DisplayInterstitial(Key, std::string unitId);
  static std::shared_ptr<DisplayInterstitial> Create(std::string unitId);

  void LoadAd(const DisplayAdRequest& request);
  bool IsLoaded() const { return loaded_ && !destroyed_; }
  // Shows a loaded ad; the closed callback follows when the player closes it.
  void Show();
  void Destroy();

  std::function<void()> onAdLoaded;
  std::function<void(const std::string& message)> onAdFailedToLoad;
  std::function<void()> onAdClosed;

  bool showing() const { return showing_; }
  bool destroyed() const { return destroyed_; }

 private:
  std::string unitId_;
  bool loaded_ = false;
  bool showing_ = false;
  bool destroyed_ = false;
};
