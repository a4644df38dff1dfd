#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

// What the display-ad SDK reported, waiting for the gateway's frame step.
enum class AdCallbackKind {
  InitComplete,
  BannerTopLoaded,
  BannerDownLoaded,
  InterstitialLoaded,
  InterstitialFailedToLoad,
  InterstitialClosed,
};

// The hand-over from the SDK's thread to the main thread: any thread appends, the main thread
// takes everything in arrival order. The one piece of gateway state touched off the main thread.
class AdCallbackQueue {
 public:
  void Push(AdCallbackKind kind);
  std::vector<AdCallbackKind> TakeAll();
  std::size_t size() const;

 private:
  mutable std::mutex mutex_;
  std::vector<AdCallbackKind> pending_;
};
