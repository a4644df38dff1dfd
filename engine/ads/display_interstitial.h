#pragma once

#include "engine/ads/display_full_screen_ad.h"

#include <functional>
#include <memory>
#include <string>

// A full-screen interstitial of the display-ad SDK stand-in: loaded once, shown once; the closed
// callback follows when the player closes it.
class DisplayInterstitial : public DisplayFullScreenAd {
  struct Key {};

 public:
  DisplayInterstitial(Key, std::string unitId);
  static std::shared_ptr<DisplayInterstitial> Create(std::string unitId);

  void Show();

  std::function<void()> onAdClosed;

  bool showing() const { return showing_; }

 private:
  bool showing_ = false;
};
