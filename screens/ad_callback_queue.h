#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

// What the display-ad SDK reported, waiting for the gateway's frame step.
enum class AdCallbackKind {
  InitComplete,
  BannerTopLoaded,
  BannerDownLoaded,
  InterstitialLoaded,
  InterstitialFailedToLoad,
  InterstitialClosed,
  RewardedAdLoaded,
  RewardedAdFailedToLoad,
  RewardedAdOpening,
  RewardedAdFailedToShow,
  RewardedAdRewarded,
  RewardedAdClosed,
};

struct AdCallback {
  AdCallbackKind kind;
  std::string text;     // the SDK's message, or the reward type
  double amount = 0.0;  // the reward amount
};

// The hand-over from the SDK's thread to the main thread: any thread appends, the main thread
// takes everything in arrival order. The one piece of gateway state touched off the main thread.
class AdCallbackQueue {
 public:
  void Push(AdCallbackKind kind, std::string text = {}, double amount = 0.0);
  std::vector<AdCallback> TakeAll();
  std::size_t size() const;

 private:
  mutable std::mutex mutex_;
  std::vector<AdCallback> pending_;
};
