/*
 * Shares one load path between interstitial and rewarded ads. The Kind given at construction
 * selects the log name, the settings rule and the counter through member pointers, and the outcome
 * arrives in a step queued in DisplayAds.
 */
#include "engine/ads/display_full_screen_ad.h"

#include "engine/ads/display_ads.h"
#include "engine/debug/log.h"

#include <utility>

DisplayFullScreenAd::DisplayFullScreenAd(std::string unitId, Kind kind) : unitId_(std::move(unitId)), kind_(kind) {}

void DisplayFullScreenAd::LoadAd(const DisplayAdRequest&) {
  if (destroyed_) {
    Debug::LogError(std::string("Display ads: load of a destroyed ") + kind_.name);
    return;
  }
  Debug::Log(std::string("Display ads: ") + kind_.name + " load requested");
  DisplayAds& sdk = DisplayAds::Current();
  ++(sdk.mutableStats().*kind_.loads);
  AdLoadRule rule = sdk.settings().*kind_.rule;
  std::string message = "No fill";
  if (unitId_.empty()) {
    // A missing unit overrides the configured rule, so it reports a failure even when the rule is
    // Never.
    rule = AdLoadRule{AdLoadOutcome::Fails, 0.0f};
    message = "No ad unit";
  }
  if (rule.outcome == AdLoadOutcome::Never) return;
  std::weak_ptr<DisplayFullScreenAd> self = weak_from_this();
  const bool loads = rule.outcome == AdLoadOutcome::Loads;
  sdk.Schedule(rule.delay, [self, loads, message]() -> std::function<void()> {
    auto ad = self.lock();
    if (!ad || ad->destroyed_) return {};
    if (loads) {
      ad->loaded_ = true;
      return ad->onAdLoaded;
    }
    if (!ad->onAdFailedToLoad) return {};
    // The callback and message are copied into the result, so delivery on another thread does not
    // touch the ad.
    return [failed = ad->onAdFailedToLoad, message] { failed(message); };
  });
}

void DisplayFullScreenAd::Destroy() {
  destroyed_ = true;
  loaded_ = false;
}
