#pragma once

#include "engine/ads/ads_stand_ins.h"
#include "engine/ads/sdk_thread.h"
#include "engine/core/world.h"

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// How a display-ad load ends in the stand-in.
enum class AdLoadOutcome { Loads, Fails, Never };

struct AdLoadRule {
  AdLoadOutcome outcome = AdLoadOutcome::Loads;
  // Unscaled seconds from the request; 0 answers in the stand-in's step of the same frame.
  float delay = 0.0f;
};

// What the stand-in does, set by tests and by the ads mode.
struct DisplayAdsSettings {
  std::optional<float> initCompletesAfter = 0.0f;       // nullopt: initialisation never completes
  AdLoadRule banner;
  AdLoadRule interstitial;
  AdLoadRule rewarded;
  double rewardAmount = 1.0;
  std::string rewardType = "Reward";
  std::optional<float> interstitialClosesAfter = 0.0f;  // nullopt: on screen until CloseShownInterstitials
  // Callbacks come from the stand-in's own thread (as a real SDK's may), else from its frame step.
  bool ownThread = true;
  // The frame step waits until the callbacks it handed to its thread have run, so runs replay alike.
  bool waitForDelivery = true;
};

struct DisplayAdsStats {
  int initialisations = 0;
  int bannerLoads = 0;
  int interstitialLoads = 0;
  int interstitialShows = 0;
  int rewardedLoads = 0;
  int rewardedShows = 0;
};

// The display-ad SDK stand-in of one world: initialisation, and the timing of the banner,
// interstitial and rewarded objects' loads and closes. Nothing reaches a network; every request is logged.
class DisplayAds : public EngineSystem {
 public:
  DisplayAds();
  ~DisplayAds() override;

  static DisplayAds& Current();

  void Initialize(std::function<void()> onComplete);
  bool initialized() const { return initialized_; }

  DisplayAdsSettings& settings() { return settings_; }
  void ApplyMode(AdsMode mode);
  const DisplayAdsStats& stats() const { return stats_; }
  DisplayAdsStats& mutableStats() { return stats_; }

  // Blocks until every callback handed to the stand-in's thread has run.
  void WaitForDeliveries();
  // The stand-in's own thread; a default id until it first delivers.
  std::thread::id deliveryThread() const { return thread_.id(); }

  // The player closes every interstitial on screen; the closed callbacks follow in the next step.
  void CloseShownInterstitials();

  // Runs `fire` on the main thread in the step `delay` unscaled seconds from now; the call it
  // returns (if any) is the SDK callback, delivered as the settings say.
  void Schedule(float delay, std::function<std::function<void()>()> fire);
  // Keeps an interstitial's close until CloseShownInterstitials.
  void AddOnScreen(std::function<std::function<void()>()> close);

  void Advance(float scaledDt, float unscaledDt) override;

 private:
  struct Pending {
    float remaining;
    std::function<std::function<void()>()> fire;
  };

  DisplayAdsSettings settings_;
  DisplayAdsStats stats_;
  bool initialized_ = false;
  std::vector<Pending> pending_;
  std::vector<std::function<std::function<void()>()>> onScreen_;
  SdkThread thread_;  // last: joined before the rest goes
};
