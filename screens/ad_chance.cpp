/*
 * Decides whether a moment in the home screens shows an ad. Take checks the counter and leaves the
 * choice to TryShow, which tries the allowed kinds in order and stops at the first that is ready.
 */
#include "screens/ad_chance.h"

#include "core/gamedata_value.h"
#include "engine/ads/video_ads.h"
#include "engine/random/random.h"

namespace {

bool TryInterstitial(MobileAdsManager* ads, const MobileAdsManager::EventHandler& onClosed) {
  if (!ads || !ads->IsInterstitialReady()) return false;
  // Added before the show, so that even an immediate close reaches it. Nothing here takes it off
  // again; that is left to the handler.
  ads->InterstitialClosed.Add(onClosed);
  ads->ShowInterstitial();
  return true;
}

bool TryVideo(MobileAdsManager* ads, bool& videoFlag) {
  if (!ads || !ads->IsVideoReady()) return false;
  // Set before Show, so a listener called from within it already finds the flag up.
  videoFlag = true;
  VideoAds::Current().Show(VideoAds::kVideo);
  return true;
}

}  // namespace

AdChanceShown AdChance::TryShow(AdChanceKinds kinds, const MobileAdsManager::EventHandler& onClosed,
                                bool& videoFlag) {
  bool videoFirst = kinds == AdChanceKinds::VideoOnly;
  if (kinds == AdChanceKinds::RandomOrder) videoFirst = Random::Range(0, 2) == 1;
  MobileAdsManager* ads = MobileAdsManager::Instance->get();
  const bool both = kinds == AdChanceKinds::RandomOrder;
  if (videoFirst) {
    if (TryVideo(ads, videoFlag)) return AdChanceShown::Video;
    if (both && TryInterstitial(ads, onClosed)) return AdChanceShown::Interstitial;
  } else {
    if (TryInterstitial(ads, onClosed)) return AdChanceShown::Interstitial;
    if (both && TryVideo(ads, videoFlag)) return AdChanceShown::Video;
  }
  return AdChanceShown::None;
}

AdChanceShown AdChance::Take(int threshold, AdChanceKinds kinds, const MobileAdsManager::EventHandler& onClosed,
                             bool& videoFlag, const std::function<void()>& guardedAction) {
  AdChanceShown shown = AdChanceShown::None;
  if (GamedataValue::ads_show_count >= threshold) shown = TryShow(kinds, onClosed, videoFlag);
  if (shown != AdChanceShown::None) GamedataValue::ads_show_count = 0;
  else if (guardedAction) guardedAction();
  // A shown ad leaves the counter at 1. With threshold 2 the next chance therefore runs the action
  // and the one after may show an ad; if none is ready, the counter keeps growing and each later
  // chance tries again.
  ++GamedataValue::ads_show_count;
  return shown;
}
