#pragma once

#include "engine/ads/ads_stand_ins.h"
#include "engine/ads/video_ad_listener.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// How one placement behaves in the stand-in.
struct VideoPlacementRule {
  std::optional<float> readyAfter = 0.0f;  // unscaled seconds after initialisation; nullopt: never ready
  VideoAdResult result = VideoAdResult::Finished;
  float duration = 0.0f;                   // unscaled seconds from the start to the result
};

struct VideoAdsStats {
  int initialisations = 0;
  int shows = 0;
};

// The video-ad SDK stand-in of one world: placements "video" and "rewardedVideo", their
// readiness and shows, and listeners that receive every call on the main thread, in the
// stand-in's frame step.
class VideoAds : public EngineSystem {
 public:
  static constexpr const char* kVideo = "video";
  static constexpr const char* kRewardedVideo = "rewardedVideo";

  VideoAds();
  static VideoAds& Current();

  // An empty game identifier is refused with an error; the SDK then stays uninitialised.
  void Initialize(std::string_view gameId);
  bool isInitialized() const { return initialized_; }
  bool IsReady(std::string_view placementId) const;
  // A show that cannot start reports an error and then the result Failed.
  void Show(std::string_view placementId);

  // Adding a listener twice keeps one registration. Removing one during a delivery keeps it
  // from the rest of that delivery and never disturbs the others.
  template <class T>
  void AddListener(T* listener) {
    static_assert(std::is_base_of_v<Object, T> && std::is_base_of_v<VideoAdListener, T>,
                  "a video listener is an engine object");
    if (listener) AddListener(static_cast<const Object*>(listener)->ref(), listener);
  }
  template <class T>
  void RemoveListener(T* listener) {
    if (listener) RemoveListener(static_cast<const Object*>(listener)->ref());
  }
  std::size_t listenerCount() const { return listeners_.size(); }

  std::map<std::string, VideoPlacementRule, std::less<>>& placements() { return placements_; }
  void ApplyMode(AdsMode mode);
  const VideoAdsStats& stats() const { return stats_; }

  void Advance(float scaledDt, float unscaledDt) override;

 private:
  struct Entry {
    ObjectRef ref;
    VideoAdListener* listener;
  };
  struct Pending {
    float remaining;
    std::function<void(VideoAdListener&)> call;
    std::function<void()> before;  // once, ahead of the listeners
  };

  void AddListener(ObjectRef ref, VideoAdListener* listener);
  void RemoveListener(ObjectRef ref);
  void Deliver(const std::function<void(VideoAdListener&)>& call);
  void Later(float delay, std::function<void(VideoAdListener&)> call, std::function<void()> before = {});

  std::map<std::string, VideoPlacementRule, std::less<>> placements_;
  std::map<std::string, bool, std::less<>> announced_;
  std::vector<Entry> listeners_;
  std::vector<Pending> pending_;
  VideoAdsStats stats_;
  bool initialized_ = false;
  double clock_ = 0.0;      // unscaled seconds this stand-in has run
  double initializedAt_ = 0.0;
  bool showing_ = false;
};
