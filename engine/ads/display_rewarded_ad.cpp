#include "engine/ads/display_rewarded_ad.h"

#include "engine/ads/display_ads.h"
#include "engine/debug/log.h"

#include <utility>

DisplayRewardedAd::DisplayRewardedAd(Key, std::string unitId) : unitId_(std::move(unitId)) {}

std::shared_ptr<DisplayRewardedAd> DisplayRewardedAd::Create(std::string unitId) {
  return std::make_shared<DisplayRewardedAd>(Key{}, std::move(unitId));
}

void DisplayRewardedAd::LoadAd(const DisplayAdRequest&) {
  if (destroyed_) {
    Debug::LogError("Display ads: load of a destroyed rewarded ad");
    return;
  }
  Debug::Log("Display ads: rewarded ad load requested");
  DisplayAds& sdk = DisplayAds::Current();
  ++sdk.mutableStats().rewardedLoads;
  AdLoadRule rule = sdk.settings().rewarded;
  std::string message = "No fill";
  if (unitId_.empty()) {
    rule = AdLoadRule{AdLoadOutcome::Fails, 0.0f};
    message = "No ad unit";
  }
  if (rule.outcome == AdLoadOutcome::Never) return;
  std::weak_ptr<DisplayRewardedAd> self = weak_from_this();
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

// Opening, the reward and the close come together, in one step, in that order.
void DisplayRewardedAd::Show() {
  DisplayAds& sdk = DisplayAds::Current();
  if (!IsLoaded()) {
    std::weak_ptr<DisplayRewardedAd> self = weak_from_this();
    sdk.Schedule(0.0f, [self]() -> std::function<void()> {
      auto ad = self.lock();
      if (!ad || ad->destroyed_ || !ad->onAdFailedToShow) return {};
      return [failed = ad->onAdFailedToShow] { failed("The ad is not loaded"); };
    });
    return;
  }
  Debug::Log("Display ads: rewarded ad shown");
  ++sdk.mutableStats().rewardedShows;
  loaded_ = false;
  const double amount = sdk.settings().rewardAmount;
  const std::string type = sdk.settings().rewardType;
  std::weak_ptr<DisplayRewardedAd> self = weak_from_this();
  sdk.Schedule(0.0f, [self, amount, type]() -> std::function<void()> {
    auto ad = self.lock();
    if (!ad || ad->destroyed_) return {};
    return [opening = ad->onAdOpening, earned = ad->onUserEarnedReward, closed = ad->onAdClosed, amount, type] {
      if (opening) opening();
      if (earned) earned(amount, type);
      if (closed) closed();
    };
  });
}

void DisplayRewardedAd::Destroy() {
  destroyed_ = true;
  loaded_ = false;
}
