#pragma once

#include "screens/mobile_ads_manager.h"

#include <functional>

// Which ads a chance tries. RandomOrder draws 0 or 1: 0 tries the interstitial first, 1 the video.
enum class AdChanceKinds { RandomOrder, VideoOnly, InterstitialOnly };
enum class AdChanceShown { None, Interstitial, Video };

// The ad chances of the home screens. A shown interstitial follows the interstitial contract with
// the caller's closed handler; a shown video sets the caller's own flag and shows "video". The
// caller's deferred action then runs in that handler, or in its OnVideoAdFinished.
class AdChance {
 public:
  // The counted chance on GamedataValue::ads_show_count: at `threshold` or above the kinds are
  // tried and a shown ad resets the counter; with nothing shown `guardedAction` runs at once;
  // the counter then grows by 1 in every case.
  static AdChanceShown Take(int threshold, AdChanceKinds kinds, const MobileAdsManager::EventHandler& onClosed,
                            bool& videoFlag, const std::function<void()>& guardedAction);
  // Tries the kinds once, with no counter.
  static AdChanceShown TryShow(AdChanceKinds kinds, const MobileAdsManager::EventHandler& onClosed, bool& videoFlag);
};
