#pragma once

#include "engine/ads/display_ad_request.h"

#include <functional>
#include <memory>
#include <string>

struct AdLoadRule;
struct DisplayAdsSettings;
struct DisplayAdsStats;

// What the stand-in's interstitial and rewarded ads share: a load by the stand-in's rule with a
// loaded or failed-to-load callback, the loaded test and destruction. Main thread only, but the
// callbacks may run on the SDK's own thread.
class DisplayFullScreenAd : public std::enable_shared_from_this<DisplayFullScreenAd> {
 public:
  virtual ~DisplayFullScreenAd() = default;
  DisplayFullScreenAd(const DisplayFullScreenAd&) = delete;
  DisplayFullScreenAd& operator=(const DisplayFullScreenAd&) = delete;

  void LoadAd(const DisplayAdRequest& request);
  bool IsLoaded() const { return loaded_ && !destroyed_; }
  // Drops any load in flight; the ad does nothing afterwards.
  void Destroy();

  std::function<void()> onAdLoaded;
  std::function<void(const std::string& message)> onAdFailedToLoad;

  bool destroyed() const { return destroyed_; }

 protected:
  struct Kind {
    const char* name;  // for the log
    AdLoadRule DisplayAdsSettings::*rule;
    int DisplayAdsStats::*loads;
  };
  DisplayFullScreenAd(std::string unitId, Kind kind);

  bool loaded_ = false;
  bool destroyed_ = false;

 private:
  std::string unitId_;
  Kind kind_;
};
