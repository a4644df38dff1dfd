/*
 * Shows a loaded interstitial and arranges its close, either after a set delay or when DisplayAds
 * is told to close what is on screen. Both ways run the same step, which ends the showing state
 * and returns the closed callback.
 */
#include "engine/ads/display_interstitial.h"

#include "engine/ads/display_ads.h"
#include "engine/debug/log.h"

#include <utility>

DisplayInterstitial::DisplayInterstitial(Key, std::string unitId)
    : DisplayFullScreenAd(std::move(unitId),
                          Kind{"interstitial", &DisplayAdsSettings::interstitial, &DisplayAdsStats::interstitialLoads}) {}

std::shared_ptr<DisplayInterstitial> DisplayInterstitial::Create(std::string unitId) {
  return std::make_shared<DisplayInterstitial>(Key{}, std::move(unitId));
}

void DisplayInterstitial::Show() {
  // A new load can complete while the ad is still on screen, so showing_ is tested as well.
  if (!IsLoaded() || showing_) {
    Debug::LogWarning("Display ads: interstitial shown before it loaded");
    return;
  }
  Debug::Log("Display ads: interstitial shown");
  DisplayAds& sdk = DisplayAds::Current();
  ++sdk.mutableStats().interstitialShows;
  loaded_ = false;  // one show per load
  showing_ = true;
  std::weak_ptr<DisplayInterstitial> self = std::static_pointer_cast<DisplayInterstitial>(shared_from_this());
  auto close = [self]() -> std::function<void()> {
    auto ad = self.lock();
    if (!ad || !ad->showing_) return {};
    // Cleared before the destroyed test, so a destroyed ad stops counting as showing but sends no
    // closed callback.
    ad->showing_ = false;
    if (ad->destroyed_) return {};
    return ad->onAdClosed;
  };
  if (const auto after = sdk.settings().interstitialClosesAfter) {
    sdk.Schedule(*after, close);
  } else {
    sdk.AddOnScreen(close);
  }
}
