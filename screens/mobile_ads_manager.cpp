/*
 * Keeps one persistent manager that loads and shows display ads and starts the video ads. SDK
 * callbacks only push an entry onto a shared queue; Update empties it and runs the matching
 * handler, so the views and flags change in the game's own update and not on an SDK thread. Awake
 * reads the unit ids and starts both services, and the queued end of start-up brings the first
 * banner and interstitial requests. After that an interstitial is renewed when it closes or, after
 * a pause, when its load fails. Subscribers hear of a close through an event raised after its
 * handler.
 */
#include "screens/mobile_ads_manager.h"

#include "engine/ads/display_ads.h"
#include "engine/ads/video_ads.h"
#include "engine/core/world.h"
#include "engine/debug/log.h"
#include "engine/random/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/device_clock.h"
#include "engine/time/time.h"
#include "screens/ads_config.h"

#include <charconv>

// The strings are what Invoke and CancelInvoke look up, so they must match the names used there;
// the delayed retry depends on it.
void MobileAdsManager::RegisterMethods(MethodTable& table) {
  table.Add("RequestInterstitial", &MobileAdsManager::RequestInterstitial);
  table.Add("RetryInterstitial", &MobileAdsManager::RetryInterstitial);
}

void MobileAdsManager::Awake() {
  int live = 0;
  // The limit of one leaves room for this manager itself. One that is already marked for
  // destruction is not counted: an old manager on its way out plus this one gives 1, and this one
  // takes over, while a lasting one plus this gives 2, and this one goes.
  for (MobileAdsManager* m : FindObjectsOfType<MobileAdsManager>()) {
    if (!m->markedForDestroy() && !m->gameObject()->markedForDestroy()) ++live;
  }
  if (live > 1) {
    // Marks the copy so that Update does nothing until the destruction takes effect. The return
    // below also keeps Instance and both services from being touched by it.
    copy_ = true;
    Object::Destroy(gameObject());
    return;
  }
  Object::DontDestroyOnLoad(gameObject());
  Instance = Handle<MobileAdsManager>(this);

  const AdsConfig config = AdsConfig::Load();
  BannerId = config.bannerUnitId;
  InterstitalId = config.interstitialUnitId;
  videoGameId_ = config.videoGameId;
  // An empty id is reported here and does not stop the start-up. The request methods later return
  // on it without a word.
  if (BannerId.empty()) Debug::LogError("Ads config: no banner_unit_id; no banner is requested");
  if (InterstitalId.empty()) Debug::LogError("Ads config: no interstitial_unit_id; no interstitial is requested");
  if (videoGameId_.empty()) Debug::LogError("Ads config: no video_game_id; videos stay unavailable");

  Debug::Log("Initialising display ads");
  // The first requests wait for this callback to come through the queue; nothing is loaded from
  // Awake directly.
  DisplayAds::Current().Initialize(Queue(AdCallbackKind::InitComplete));
  InitVideoAds();
}

void MobileAdsManager::Update() {
  if (copy_) return;
  for (const AdCallback& callback : queue_->TakeAll()) {
    Perform(callback);
    // Inside the loop, so two closes taken in one batch raise two events. After the loop the flag
    // would have merged them into one.
    RaiseCloses();
  }
}

// Each close is raised right after its own handling, once.
void MobileAdsManager::RaiseCloses() {
  if (IsInterstitialClosed) {
    IsInterstitialClosed = false;
    InterstitialClosed.Invoke();
  }
  if (IsRewardAdClosed) {
    IsRewardAdClosed = false;
    RewardAdClosed.Invoke();
  }
}

void MobileAdsManager::OnDestroy() {
  // Looked up with a null check instead of through Current(), so that teardown also works when the
  // video system is no longer there.
  if (VideoAds* video = World::Current().FindSystem<VideoAds>()) video->RemoveListener(this);
  InterstitialClosed.RemoveAll(this);
  RewardAdClosed.RemoveAll(this);
}

std::function<void()> MobileAdsManager::Queue(AdCallbackKind kind) const {
  // The callback shares ownership of the queue and does not capture this. One that arrives after
  // the manager is destroyed still pushes into a live queue and touches nothing else.
  return [queue = queue_, kind] { queue->Push(kind); };
}

void MobileAdsManager::Perform(const AdCallback& callback) {
  switch (callback.kind) {
    case AdCallbackKind::InitComplete: HandleInitCompleteAction(); break;
    case AdCallbackKind::BannerTopLoaded: HandleAdTopLoaded(); break;
    case AdCallbackKind::BannerDownLoaded: HandleAdDownLoaded(); break;
    case AdCallbackKind::InterstitialLoaded: HandleInterstitialLoaded(); break;
    case AdCallbackKind::InterstitialFailedToLoad: HandleInterstitialFailedToLoad(); break;
    case AdCallbackKind::InterstitialClosed: HandleInterstitialClosed(); break;
    case AdCallbackKind::RewardedAdLoaded: HandleRewardedAdLoaded(); break;
    case AdCallbackKind::RewardedAdFailedToLoad: HandleRewardedAdFailedToLoad(callback.text); break;
    case AdCallbackKind::RewardedAdOpening: HandleRewardedAdOpening(); break;
    case AdCallbackKind::RewardedAdFailedToShow: HandleRewardedAdFailedToShow(callback.text); break;
    case AdCallbackKind::RewardedAdRewarded: HandleRewardedAdRewarded(callback.amount, callback.text); break;
    case AdCallbackKind::RewardedAdClosed: HandleRewardedAdClosed(); break;
  }
}

bool MobileAdsManager::IsCanRequestAds() const {
  // Read from the device clock on every call, so the answer can change during a run. Both end days
  // count as blocked: on 6 and 15 August 2020 the result is true.
  const DateTime now = DeviceClock::Now();
  return !(now.year == 2020 && now.month == 8 && now.day >= 7 && now.day <= 14);
}

bool MobileAdsManager::IsInterstitialReady() const {
  return IsCanRequestAds() && interstitial && interstitial->IsLoaded();
}

// With nothing loaded this shows nothing and only asks for a load, so no close event need follow.
// A caller that waits for InterstitialClosed must check IsInterstitialReady first, as
// ShowInterstitialAds does.
void MobileAdsManager::ShowInterstitial() {
  if (interstitial && interstitial->IsLoaded()) {
    interstitial->Show();
  } else {
    RequestInterstitial();
  }
}

// A view still loading is left to its loaded handler, which reads the flag and the date then:
// shown now, it would come on screen by itself when the load completes.
void MobileAdsManager::ShowBannerAds(BannerAnchor anchor) {
  if (!IsCanRequestAds()) return;
  if (anchor == BannerAnchor::LowerCenter) {
    IsLowerBanner = true;
    if (!bannerViewDown) RequestBannerDown();
    else if (bannerViewDown->loaded()) bannerViewDown->Show();
  } else if (anchor == BannerAnchor::UpperCenter) {
    IsUpperBanner = true;
    if (!bannerViewTop) RequestBannerTop();
    else if (bannerViewTop->loaded()) bannerViewTop->Show();
  }
}

// Clearing the flag also covers a view that is still loading, since its loaded handler will then
// hide it. The views are kept, so a later ShowBannerAds can show them without a new request.
void MobileAdsManager::HideBannerAds() {
  if (IsUpperBanner) {
    IsUpperBanner = false;
    if (bannerViewTop) bannerViewTop->Hide();
  }
  if (IsLowerBanner) {
    IsLowerBanner = false;
    if (bannerViewDown) bannerViewDown->Hide();
  }
}

bool MobileAdsManager::IsVideoReady() const {
  return IsCanRequestAds() && VideoAds::Current().IsReady(VideoAds::kVideo);
}

bool MobileAdsManager::IsRewardedVideoReady() const {
  return IsCanRequestAds() && VideoAds::Current().IsReady(VideoAds::kRewardedVideo);
}

void MobileAdsManager::RequestBannerDown() {
  if (!IsCanRequestAds() || BannerId.empty()) return;
  Debug::Log("RequestBannerDown");
  // The old view is destroyed explicitly before its pointer is replaced, so that two banners never
  // share the place.
  if (bannerViewDown) bannerViewDown->Destroy();
  bannerViewDown = DisplayBanner::Create(BannerId, AdSize::Standard(), AdPosition::Bottom);
  // Attached before LoadAd, so that a quick load cannot finish unheard.
  bannerViewDown->onAdLoaded = Queue(AdCallbackKind::BannerDownLoaded);
  bannerViewDown->LoadAd(CreateAdRequest());
}

// Works like RequestBannerDown for the top edge. Start-up does not load this one ahead; the first
// ShowBannerAds for the upper centre does.
void MobileAdsManager::RequestBannerTop() {
  if (!IsCanRequestAds() || BannerId.empty()) return;
  Debug::Log("RequestBannerTop");
  if (bannerViewTop) bannerViewTop->Destroy();
  bannerViewTop = DisplayBanner::Create(BannerId, AdSize::Standard(), AdPosition::Top);
  bannerViewTop->onAdLoaded = Queue(AdCallbackKind::BannerTopLoaded);
  bannerViewTop->LoadAd(CreateAdRequest());
}

// A load that completes on a date when nothing may be requested leaves its banner hidden.
void MobileAdsManager::HandleAdTopLoaded() {
  if (bannerViewTop) {
    // The flag may have changed while the load ran: after a HideBannerAds in between, the finished
    // view has to stay hidden.
    if (IsUpperBanner && IsCanRequestAds()) bannerViewTop->Show();
    else bannerViewTop->Hide();
  }
  Debug::Log("HandleAdLoaded Top event received");
}

// The bottom banner requested at start-up usually arrives before anyone has asked for it.
// IsLowerBanner is then false, and the view waits hidden until ShowBannerAds.
void MobileAdsManager::HandleAdDownLoaded() {
  if (bannerViewDown) {
    if (IsLowerBanner && IsCanRequestAds()) bannerViewDown->Show();
    else bannerViewDown->Hide();
  }
  Debug::Log("HandleAdLoaded Down event received");
}

void MobileAdsManager::RequestInterstitial() {
  if (!IsCanRequestAds() || InterstitalId.empty()) return;
  if (IsInterstitialLoading) {
    // The flag covers the whole time from the request to a close or a failure, including an ad
    // that is loaded and not yet shown. After 600 seconds that ad is given up and replaced: for a
    // request made at 100, a call at 699 is turned away and one at 700 loads afresh.
    if (Time::time() - beforeTime >= kInterstitialExpiry) {
      IsInterstitialLoading = false;
    } else {
      Debug::Log("Interstitial Is Loading");
      return;
    }
  }
  Debug::Log("RequestInterstitial");
  CancelInvoke("RetryInterstitial");  // a request went out: a retry after a failure is moot
  IsInterstitialLoading = true;
  beforeTime = Time::time();
  if (interstitial) interstitial->Destroy();
  interstitial = DisplayInterstitial::Create(InterstitalId);
  interstitial->onAdLoaded = Queue(AdCallbackKind::InterstitialLoaded);
  interstitial->onAdClosed = Queue(AdCallbackKind::InterstitialClosed);
  // Written out because this callback takes a message, which Queue's does not. The text is
  // dropped, as the handler has no use for it.
  interstitial->onAdFailedToLoad = [queue = queue_](const std::string&) {
    queue->Push(AdCallbackKind::InterstitialFailedToLoad);
  };
  interstitial->LoadAd(CreateAdRequest());
}

// IsInterstitialLoading stays set, which keeps further requests from throwing away the loaded ad
// before it is shown or expires.
void MobileAdsManager::HandleInterstitialLoaded() { Debug::Log("HandleInterstitialLoaded event received"); }

// Without a retry, every later chance would skip the interstitial for the rest of the run.
void MobileAdsManager::HandleInterstitialFailedToLoad() {
  // Without this the retry after 60 seconds would be turned away as still loading.
  IsInterstitialLoading = false;
  // Keeps a single retry waiting, however many failures are reported.
  CancelInvoke("RetryInterstitial");
  Invoke("RetryInterstitial", kInterstitialRetry);
}

// A retry that falls on a date when nothing may be requested waits another round, so the requests
// resume once the dates are past.
void MobileAdsManager::RetryInterstitial() {
  if (!IsCanRequestAds()) {
    Invoke("RetryInterstitial", kInterstitialRetry);
    return;
  }
  RequestInterstitial();
}

void MobileAdsManager::HandleInterstitialClosed() {
  Debug::Log("HandleInterstitialClosed event received");
  // Must come before the request, which would otherwise see the closed ad as pending and refuse to
  // replace it.
  IsInterstitialLoading = false;
  RequestInterstitial();
  // Picked up by RaiseCloses straight after this handler, so subscribers run when the next ad has
  // already been requested.
  IsInterstitialClosed = true;
}

void MobileAdsManager::HandleInitCompleteAction() {
  RequestBannerDown();
  RequestInterstitial();
}

void MobileAdsManager::InitVideoAds() {
  VideoAds& video = VideoAds::Current();
  video.AddListener(this);
  // The service may already be running, and then it is not started twice. The listener above is
  // added in either case, because the results are needed here too.
  if (!video.isInitialized() && !videoGameId_.empty()) video.Initialize(videoGameId_);
}

void MobileAdsManager::OnVideoAdReady(const std::string&) {}
void MobileAdsManager::OnVideoAdError(const std::string&) {}
void MobileAdsManager::OnVideoAdStarted(const std::string&) {}

// Every listener hears of every video, so SceneVideo tells whether this one was shown for a scene
// change. The result does not matter for that: a failed or skipped video also leads on to the
// scene, and the player is not left waiting.
void MobileAdsManager::OnVideoAdFinished(const std::string&, VideoAdResult result) {
  if (result == VideoAdResult::Failed) Debug::LogWarning("The ad did not finish due to an error.");
  if (SceneVideo && !NextSceneName.empty()) SceneManager::LoadScene(NextSceneName);
  SceneVideo = false;
}

void MobileAdsManager::DestroyBanner() {
  IsUpperBanner = false;
  IsLowerBanner = false;
  if (bannerViewTop) bannerViewTop->Destroy();
  if (bannerViewDown) bannerViewDown->Destroy();
  // Gone for good: a later ShowBannerAds requests a fresh view.
  bannerViewTop.reset();
  bannerViewDown.reset();
}

// Goes on to the named scene by whichever route is open. A draw of 0 with a ready interstitial
// shows it; otherwise a ready video is preferred, then the interstitial after all, and with
// neither the scene loads at once. For example, a draw of 1 without a video still shows a ready
// interstitial.
void MobileAdsManager::ShowInterstitialAds(const std::string& sceneName) {
  NextSceneName = sceneName;
  const int draw = Random::Range(0, 2);
  if (draw == 0 && IsInterstitialReady()) {
    // Subscribed before the ad is shown, as its close is what loads the scene.
    InterstitialClosed.Add(this, &MobileAdsManager::OnInterstitialClosed);
    ShowInterstitial();
  } else if (IsVideoReady()) {
    // Uses the video's time to get an interstitial for a later chance. If one is pending, the call
    // changes nothing.
    RequestInterstitial();
    ShowSpecialVideo(sceneName);
  } else if (IsInterstitialReady()) {
    InterstitialClosed.Add(this, &MobileAdsManager::OnInterstitialClosed);
    ShowInterstitial();
  } else {
    RequestInterstitial();
    if (!NextSceneName.empty()) SceneManager::LoadSceneAsync(NextSceneName);
  }
}

void MobileAdsManager::ShowSpecialVideo(const std::string& sceneName) {
  NextSceneName = sceneName;
  if (IsVideoReady()) {
    // Set before Show, so that OnVideoAdFinished knows to load the scene even if the result comes
    // quickly.
    SceneVideo = true;
    VideoAds::Current().Show(VideoAds::kVideo);
  } else if (!NextSceneName.empty()) {
    SceneManager::LoadScene(NextSceneName);
  }
}

void MobileAdsManager::OnInterstitialClosed() {
  // Removes itself, or the close of an interstitial shown for another purpose would load this
  // scene again.
  InterstitialClosed.Remove(this, &MobileAdsManager::OnInterstitialClosed);
  if (!NextSceneName.empty()) SceneManager::LoadSceneAsync(NextSceneName);
}

void MobileAdsManager::ShowVideoAd() { VideoAds::Current().Show(VideoAds::kVideo); }

void MobileAdsManager::RequestNativeAd() {}

void MobileAdsManager::RequestRewardedAd() {
  if (RewardAdId.empty()) return;
  if (IsRewardAdLoading) {
    if (Time::time() - beforeRewardAdTime >= kInterstitialExpiry) {
      IsRewardAdLoading = false;
    } else {
      Debug::Log("RewardedAd Is Loading");
      return;
    }
  }
  Debug::Log("RequestRewardedAd");
  IsRewardAdLoading = true;
  beforeRewardAdTime = Time::time();
  if (rewardedAd) rewardedAd->Destroy();
  rewardedAd = DisplayRewardedAd::Create(RewardAdId);
  auto queue = queue_;
  rewardedAd->onAdLoaded = Queue(AdCallbackKind::RewardedAdLoaded);
  rewardedAd->onAdFailedToLoad = [queue](const std::string& m) { queue->Push(AdCallbackKind::RewardedAdFailedToLoad, m); };
  rewardedAd->onAdOpening = Queue(AdCallbackKind::RewardedAdOpening);
  rewardedAd->onAdFailedToShow = [queue](const std::string& m) { queue->Push(AdCallbackKind::RewardedAdFailedToShow, m); };
  rewardedAd->onUserEarnedReward = [queue](double amount, const std::string& type) {
    // The queue takes the text before the amount, the reverse of the callback's own order.
    queue->Push(AdCallbackKind::RewardedAdRewarded, type, amount);
  };
  rewardedAd->onAdClosed = Queue(AdCallbackKind::RewardedAdClosed);
  rewardedAd->LoadAd(CreateAdRequest());
}

void MobileAdsManager::HandleRewardedAdLoaded() { Debug::Log("HandleRewardedAdLoaded event received"); }

void MobileAdsManager::HandleRewardedAdFailedToLoad(const std::string& message) {
  Debug::Log("HandleRewardedAdFailedToLoad event received with message: " + message);
  IsRewardAdLoading = false;  // as for interstitials: a failed request is not pending
}

void MobileAdsManager::HandleRewardedAdOpening() { Debug::Log("HandleRewardedAdOpening event received"); }

void MobileAdsManager::HandleRewardedAdFailedToShow(const std::string& message) {
  Debug::Log("HandleRewardedAdFailedToShow event received with message: " + message);
}

void MobileAdsManager::HandleRewardedAdRewarded(double amount, const std::string& type) {
  char number[32];
  // to_chars writes no terminating zero, so the string is built from the written range. The
  // shortest form of a double needs at most 24 characters, which fits the 32.
  const auto end = std::to_chars(number, number + sizeof(number), amount).ptr;
  Debug::Log("HandleRewardedAdRewarded event received for " + std::string(number, end) + " " + type);
  IsRewardFinished = true;
}

void MobileAdsManager::HandleRewardedAdClosed() {
  Debug::Log("HandleRewardedAdClosed event received");
  // Cleared before the new request for the same reason as in HandleInterstitialClosed.
  IsRewardAdLoading = false;
  RequestRewardedAd();
  IsRewardAdClosed = true;
}

void MobileAdsManager::ShowRewardedAd() {
  // Reset for each showing, so that true afterwards means a reward was earned since this call.
  IsRewardFinished = false;
  if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
  else Debug::Log("Rewarded ad is not ready yet");
}

bool MobileAdsManager::IsRewardedAdReady() const {
  return IsCanRequestAds() && rewardedAd && rewardedAd->IsLoaded();
}

void MobileAdsManager::OnRewardAdClosed() {
  RewardAdClosed.Remove(this, &MobileAdsManager::OnRewardAdClosed);
  if (!NextSceneName.empty()) SceneManager::LoadSceneAsync(NextSceneName);
}
