#pragma once

#include "engine/ads/display_ad_request.h"
#include "engine/ads/display_banner.h"
#include "engine/ads/display_interstitial.h"
#include "engine/ads/display_rewarded_ad.h"
#include "engine/ads/video_ad_listener.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "screens/ad_callback_queue.h"

#include <memory>
#include <string>

// Numbered like the nine-point text anchor; only the two centres place a banner.
enum class BannerAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

// The one gateway to the display-ad SDK (banners, interstitials) and owner of the video-ad SDK's
// start-up and readiness queries. Lives on a persistent object; a later copy destroys its object.
// Nothing is requested, ready or newly shown on local dates 7 to 14 August 2020.
class MobileAdsManager : public Behaviour, public VideoAdListener {
 public:
  using EventHandler = Event<>::Handler;

  static constexpr float kInterstitialExpiry = 600.0f;  // seconds a request stays pending
  static constexpr float kInterstitialRetry = 60.0f;    // after a failed load

  std::shared_ptr<DisplayBanner> bannerViewTop;
  std::shared_ptr<DisplayBanner> bannerViewDown;
  std::shared_ptr<DisplayInterstitial> interstitial;
  std::shared_ptr<DisplayRewardedAd> rewardedAd;  // only on the rewarded path, which nothing starts
  std::string BannerId;
  std::string InterstitalId;
  std::string RewardAdId;
  static inline StaticValue<Handle<MobileAdsManager>> Instance{};
  Event<> InterstitialClosed;
  Event<> RewardAdClosed;
  std::string NextSceneName;
  float beforeTime = 0.0f;
  bool IsInterstitialLoading = false;
  float beforeRewardAdTime = 0.0f;
  bool IsRewardAdLoading = false;
  bool IsRewardFinished = false;
  bool IsUpperBanner = false;
  bool IsLowerBanner = false;
  bool IsInterstitialClosed = false;
  bool IsRewardAdClosed = false;
  bool SceneVideo = false;

  static void RegisterMethods(MethodTable& table);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // For callers, main thread.
  bool IsInterstitialReady() const;
  void ShowInterstitial();
  void ShowBannerAds(BannerAnchor anchor);
  void HideBannerAds();
  bool IsVideoReady() const;
  bool IsRewardedVideoReady() const;
  bool IsCanRequestAds() const;

  // The gateway's own steps.
  void RequestBannerDown();
  void RequestBannerTop();
  void HandleAdTopLoaded();
  void HandleAdDownLoaded();
  void RequestInterstitial();
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad();
  void RetryInterstitial();
  void HandleInterstitialClosed();
  void HandleInitCompleteAction();
  void InitVideoAds();
  DisplayAdRequest CreateAdRequest() const { return DisplayAdRequest{}; }

  void OnVideoAdReady(const std::string& placementId) override;
  void OnVideoAdError(const std::string& message) override;
  void OnVideoAdStarted(const std::string& placementId) override;
  void OnVideoAdFinished(const std::string& placementId, VideoAdResult result) override;

  // Scene-change paths that no screen uses.
  void DestroyBanner();
  void ShowInterstitialAds(const std::string& sceneName);
  void ShowSpecialVideo(const std::string& sceneName);
  void OnInterstitialClosed();
  void ShowVideoAd();
  void RequestNativeAd();

  // The rewarded path of the display-ad SDK. Its only request comes from its own close, so it never starts.
  void RequestRewardedAd();
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleRewardedAdRewarded(double amount, const std::string& type);
  void HandleRewardedAdClosed();
  void ShowRewardedAd();
  bool IsRewardedAdReady() const;
  void OnRewardAdClosed();

  // The hand-over queue of the SDK's callbacks, for tests.
  const AdCallbackQueue& callbackQueue() const { return *queue_; }

 private:
  void Perform(const AdCallback& callback);
  void RaiseCloses();
  // A callback the SDK may call from any thread: it only queues its kind.
  std::function<void()> Queue(AdCallbackKind kind) const;

  std::shared_ptr<AdCallbackQueue> queue_ = std::make_shared<AdCallbackQueue>();
  std::string videoGameId_;
  bool copy_ = false;
};
