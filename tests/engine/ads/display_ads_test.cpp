#include "engine/ads/display_ads.h"
#include "engine/ads/display_banner.h"
#include "engine/ads/display_interstitial.h"
#include "engine/time/time.h"
#include "tests/support/headless_test.h"

#include <latch>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

class DisplayAdsTest : public HeadlessTest {
 protected:
  DisplayAds& sdk() { return DisplayAds::Current(); }

  std::shared_ptr<DisplayBanner> Banner() {
    auto view = DisplayBanner::Create("unit", AdSize::Standard(), AdPosition::Top);
    view->onAdLoaded = [this] { Record("loaded"); };
    return view;
  }
  std::shared_ptr<DisplayInterstitial> Interstitial(const std::string& unit = "unit") {
    auto ad = DisplayInterstitial::Create(unit);
    ad->onAdLoaded = [this] { Record("loaded"); };
    ad->onAdFailedToLoad = [this](const std::string& m) { Record("failed: " + m); };
    ad->onAdClosed = [this] { Record("closed"); };
    return ad;
  }
  // Callbacks may come from the stand-in's thread; the frame step waits for them by default.
  void Record(const std::string& what) {
    std::lock_guard lock(mutex_);
    calls_.push_back(what);
    threads_.push_back(std::this_thread::get_id());
  }
  // Returns a copy taken under the lock, so the caller can compare it while a callback may still
  // be adding entries.
  std::vector<std::string> calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  std::vector<std::thread::id> threads() {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> calls_;
  std::vector<std::thread::id> threads_;
};

TEST_F(DisplayAdsTest, InitialisationCompletesInTheStepAndCallsBackFromItsOwnThread) {
  sdk().Initialize([this] { Record("init"); });
  EXPECT_FALSE(sdk().initialized());
  Step();
  EXPECT_TRUE(sdk().initialized());
  EXPECT_EQ(calls(), std::vector<std::string>{"init"});
  ASSERT_EQ(threads().size(), 1u);
  EXPECT_NE(threads()[0], std::this_thread::get_id());
  EXPECT_EQ(threads()[0], sdk().deliveryThread());
  EXPECT_TRUE(Logged(LogLevel::Info, "Display ads: initialisation requested"));
}

TEST_F(DisplayAdsTest, WithoutItsOwnThreadCallbacksComeFromTheFrameStep) {
  sdk().settings().ownThread = false;
  sdk().Initialize([this] { Record("init"); });
  Step();
  ASSERT_EQ(threads().size(), 1u);
  EXPECT_EQ(threads()[0], std::this_thread::get_id());
}

struct BannerCase {
  const char* name;
  AdLoadRule rule;
  // Seconds to run after the load request, set just short of or just past the delay: 1.9 and 2.05
  // around 2.0.
  float runFor;
  bool loaded;
};

class BannerLoadTest : public DisplayAdsTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerLoadTest, ABannerLoadsAsTheRuleSays) {
  const BannerCase& c = GetParam();
  sdk().settings().banner = c.rule;
  auto view = Banner();
  // Shown before it is loaded: the wish is kept, and the banner becomes visible once the load
  // succeeds, without a second Show.
  view->Show();
  view->LoadAd(DisplayAdRequest{});
  EXPECT_FALSE(view->visible());
  Advance(c.runFor);
  EXPECT_EQ(view->loaded(), c.loaded);
  EXPECT_EQ(view->visible(), c.loaded);
  EXPECT_EQ(calls(), c.loaded ? std::vector<std::string>{"loaded"} : std::vector<std::string>{});
  EXPECT_EQ(sdk().stats().bannerLoads, 1);
  EXPECT_TRUE(Logged(LogLevel::Info, "Display ads: banner load requested (top)"));
}

INSTANTIATE_TEST_SUITE_P(
    DisplayAds, BannerLoadTest,
    ::testing::Values(BannerCase{"AtOnce", {AdLoadOutcome::Loads, 0.0f}, 0.01f, true},
                      BannerCase{"BeforeItsDelay", {AdLoadOutcome::Loads, 2.0f}, 1.9f, false},
                      BannerCase{"AfterItsDelay", {AdLoadOutcome::Loads, 2.0f}, 2.05f, true},
                      BannerCase{"Never", {AdLoadOutcome::Never, 0.0f}, 5.0f, false},
                      BannerCase{"FailsSilently", {AdLoadOutcome::Fails, 0.0f}, 5.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayAdsTest, TheDelayRunsOnUnscaledTime) {
  // Scaled time stands still at 0, yet the delay of 1.0 second runs out within the 1.05 seconds
  // advanced.
  Time::SetTimeScale(0.0f);
  sdk().settings().banner = {AdLoadOutcome::Loads, 1.0f};
  auto view = Banner();
  view->LoadAd(DisplayAdRequest{});
  Advance(1.05f);
  Time::SetTimeScale(1.0f);
  EXPECT_TRUE(view->loaded());
}

TEST_F(DisplayAdsTest, ADestroyedBannerNeverAnswers) {
  sdk().settings().banner = {AdLoadOutcome::Loads, 1.0f};
  auto view = Banner();
  view->LoadAd(DisplayAdRequest{});
  // Destroyed while the load is pending, so the answer due after 1.0 second is dropped.
  view->Destroy();
  Advance(2.0f);
  EXPECT_TRUE(calls().empty());
  view->Show();
  EXPECT_FALSE(view->visible());
  view->LoadAd(DisplayAdRequest{});
  EXPECT_TRUE(Logged(LogLevel::Error, "Display ads: load of a destroyed banner"));
}

TEST_F(DisplayAdsTest, AnInterstitialLoadsShowsOnceAndCloses) {
  auto ad = Interstitial();
  ad->LoadAd(DisplayAdRequest{});
  EXPECT_FALSE(ad->IsLoaded());
  Step();
  EXPECT_TRUE(ad->IsLoaded());
  // Showing spends the ad at once: IsLoaded turns false before the close, which comes with the
  // next step. The second Show logs a warning and is not counted.
  ad->Show();
  EXPECT_TRUE(ad->showing());
  EXPECT_FALSE(ad->IsLoaded());
  Step();
  EXPECT_FALSE(ad->showing());
  ad->Show();  // spent: a new load is needed
  Step();
  EXPECT_EQ(calls(), (std::vector<std::string>{"loaded", "closed"}));
  EXPECT_EQ(sdk().stats().interstitialShows, 1);
  EXPECT_TRUE(Logged(LogLevel::Warning, "Display ads: interstitial shown before it loaded"));
}

TEST_F(DisplayAdsTest, AnInterstitialStaysOnScreenUntilThePlayerClosesIt) {
  // With no value the ad does not close by itself; CloseShownInterstitials takes the player's
  // part.
  sdk().settings().interstitialClosesAfter.reset();
  auto ad = Interstitial();
  ad->LoadAd(DisplayAdRequest{});
  Step();
  ad->Show();
  Advance(30.0f);
  EXPECT_TRUE(ad->showing());
  sdk().CloseShownInterstitials();
  Step();
  EXPECT_FALSE(ad->showing());
  EXPECT_EQ(calls(), (std::vector<std::string>{"loaded", "closed"}));
}

TEST_F(DisplayAdsTest, FailedLoadsReportAMessage) {
  sdk().settings().interstitial = {AdLoadOutcome::Fails, 0.5f};
  auto ad = Interstitial();
  ad->LoadAd(DisplayAdRequest{});
  auto unitless = Interstitial("");
  unitless->LoadAd(DisplayAdRequest{});
  Advance(0.6f);
  // The second request's failure comes first, as it does not wait out the 0.5 seconds set for
  // loads.
  EXPECT_EQ(calls(), (std::vector<std::string>{"failed: No ad unit", "failed: No fill"}));
  EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(DisplayAdsTest, ADestroyedInterstitialNeitherLoadsNorCloses) {
  auto ad = Interstitial();
  ad->LoadAd(DisplayAdRequest{});
  Step();
  ad->Show();
  // One ad is destroyed while showing and the other while loading. The first loses its close and
  // the second its load, so the single entry is the first ad's load.
  ad->Destroy();
  Step(2);
  auto other = Interstitial();
  other->LoadAd(DisplayAdRequest{});
  other->Destroy();
  Step(2);
  EXPECT_EQ(calls(), std::vector<std::string>{"loaded"});
  EXPECT_FALSE(ad->showing());
}

TEST_F(DisplayAdsTest, TheStepCanLeaveDeliveriesInFlightUntilWaitedFor) {
  // Needed here: a step that waited for the callback would hang, since the callback waits for a
  // latch that the test releases after the step.
  sdk().settings().waitForDelivery = false;
  std::latch release(1);
  // Lets the stand-in's thread go even if an assertion below fails, so the world can join it.
  struct Release {
    std::latch& latch;
    bool done = false;
    void Now() {
      // A latch must not be counted below zero, so done keeps the destructor from counting again
      // after Now has run.
      if (!done) latch.count_down();
      done = true;
    }
    ~Release() { Now(); }
  } guard{release};
  sdk().Initialize([&] {
    release.wait();  // hold the stand-in's thread until the test lets it go
    Record("init");
  });
  Step();
  EXPECT_TRUE(sdk().initialized());
  EXPECT_TRUE(calls().empty());
  // The release comes before the wait; the other way round, WaitForDeliveries would block for
  // good.
  guard.Now();
  sdk().WaitForDeliveries();
  EXPECT_EQ(calls(), std::vector<std::string>{"init"});
}

TEST_F(DisplayAdsTest, InitialisationThatNeverCompletes) {
  sdk().settings().initCompletesAfter.reset();
  sdk().Initialize([this] { Record("init"); });
  Advance(10.0f);
  EXPECT_FALSE(sdk().initialized());
  EXPECT_TRUE(calls().empty());
}

}  // namespace
