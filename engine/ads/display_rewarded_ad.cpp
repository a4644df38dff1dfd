/*
 * Shows a rewarded ad by queuing a single step in DisplayAds, which delivers opening, reward and
 * close together. A show without a loaded ad is answered the same way with a failure, so the
 * caller never gets a callback from inside Show.
 */
#include "engine/ads/display_rewarded_ad.h"

#include "engine/ads/display_ads.h"
#include "engine/debug/log.h"

#include <utility>

DisplayRewardedAd::DisplayRewardedAd(Key, std::string unitId)
    : DisplayFullScreenAd(std::move(unitId),
                          Kind{"rewarded ad", &DisplayAdsSettings::rewarded, &DisplayAdsStats::rewardedLoads}) {}

std::shared_ptr<DisplayRewardedAd> DisplayRewardedAd::Create(std::string unitId) {
  return std::make_shared<DisplayRewardedAd>(Key{}, std::move(unitId));
}

void DisplayRewardedAd::Show() {
  DisplayAds& sdk = DisplayAds::Current();
  std::weak_ptr<DisplayRewardedAd> self = std::static_pointer_cast<DisplayRewardedAd>(shared_from_this());
  if (!IsLoaded()) {
    sdk.Schedule(0.0f, [self]() -> std::function<void()> {
      auto ad = self.lock();
      if (!ad || ad->destroyed_ || !ad->onAdFailedToShow) return {};
      return [failed = ad->onAdFailedToShow] { failed("The ad is not loaded"); };
    });
    return;
  }
  Debug::Log("Display ads: rewarded ad shown");
  ++sdk.mutableStats().rewardedShows;
  // Spends the load: another show needs a new LoadAd first.
  loaded_ = false;
  // Amount and type are fixed at the show; later changes to the settings do not affect this
  // reward.
  const double amount = sdk.settings().rewardAmount;
  const std::string type = sdk.settings().rewardType;
  sdk.Schedule(0.0f, [self, amount, type]() -> std::function<void()> {
    auto ad = self.lock();
    if (!ad || ad->destroyed_) return {};
    // Bundling copies of the three callbacks into one call keeps their order and lets them run
    // without the ad.
    return [opening = ad->onAdOpening, earned = ad->onUserEarnedReward, closed = ad->onAdClosed, amount, type] {
      if (opening) opening();
      if (earned) earned(amount, type);
      if (closed) closed();
    };
  });
}
