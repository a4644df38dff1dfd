#include "engine/ads/display_interstitial.h"

#include "engine/ads/display_ads.h"
#include "engine/debug/log.h"

#include <utility>

DisplayInterstitial::DisplayInterstitial(Key, std::string unitId) : unitId_(std::move(unitId)) {}

std::shared_ptr<DisplayInterstitial> DisplayInterstitial::Create(std::string unitId) {
  return std::make_shared<DisplayInterstitial>(Key{}, std::move(unitId));
}

void DisplayInterstitial::LoadAd(const DisplayAdRequest&) {
  if (destroyed_) {
    Debug::LogError("Display ads: load of a destroyed interstitial");
    return;
  }
  Debug::Log("Display ads: interstitial load requested");
  DisplayAds& sdk = DisplayAds::Current();
  ++sdk.mutableStats().interstitialLoads;
  AdLoadRule rule = sdk.settings().interstitial;
  std::string message = "No fill";
  if (unitId_.empty()) {
    rule = AdLoadRule{AdLoadOutcome::Fails, 0.0f};
    message = "No ad unit";
  }
  if (rule.outcome == AdLoadOutcome::Never) return;
  std::weak_ptr<DisplayInterstitial> self = weak_from_this();
  const bool loads = rule.outcome == AdLoadOutcome::Loads;
  sdk.Schedule(rule.delay, [self, loads, message]() -> std::function<void()> {
    auto ad = self.lock();
    if (!ad || ad->destroyed_) return {};
    if (loads) {
      ad->loaded_ = true;
      return ad->onAdLoaded;
    }
    if (!ad->onAdFailedToLoad) return {};
    return [failed = ad->onAdFailedToLoad, message] { failed(message); };
  });
}

void DisplayInterstitial::Show() {
  if (!IsLoaded() || showing_) {
    Debug::LogWarning("Display ads: interstitial shown before it loaded");
    return;
  }
  Debug::Log("Display ads: interstitial shown");
  DisplayAds& sdk = DisplayAds::Current();
  ++sdk.mutableStats().interstitialShows;
  loaded_ = false;  // one show per load
  showing_ = true;
  std::weak_ptr<DisplayInterstitial> self = weak_from_this();
  auto close = [self]() -> std::function<void()> {
    auto ad = self.lock();
    if (!ad || !ad->showing_) return {};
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

void DisplayInterstitial::Destroy() {
  destroyed_ = true;
  loaded_ = false;
}
