#include "tests/screens/ads_fixture.h"

#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

#include <string>
#include <thread>
#include <vector>

namespace {

// ---- The date rule ----

struct DateCase {
  // Device time set before the gateway exists, so its requests at start meet the date rule too.
  DateTime now;
  bool allowed;
};

class AdsDateTest : public AdsTest, public ::testing::WithParamInterface<DateCase> {};

// One expected value serves every check: on a blocked date nothing is requested, ready, shown or
// logged, and on an allowed one all of it happens.
TEST_P(AdsDateTest, NothingIsRequestedOrReadyFromTheSeventhToTheFourteenthOfAugust2020) {
  const DateCase& c = GetParam();
  SetClock(c.now);
  MobileAdsManager* ads = StartGateway();
  ads->ShowBannerAds(BannerAnchor::UpperCenter);
  ads->ShowBannerAds(BannerAnchor::LowerCenter);
  ads->ShowInterstitial();
  // Gives the top banner time to load; it is requested by the call above and comes on screen only
  // once loaded.
  Step(2);

  EXPECT_EQ(ads->IsCanRequestAds(), c.allowed);
  EXPECT_EQ(ads->IsInterstitialReady(), c.allowed);
  EXPECT_EQ(ads->IsVideoReady(), c.allowed);
  EXPECT_EQ(ads->IsRewardedVideoReady(), c.allowed);
  // Asks only whether there was a request at all, since the number differs between banners loaded
  // at start and on demand.
  EXPECT_EQ(display().stats().bannerLoads > 0, c.allowed);
  EXPECT_EQ(display().stats().interstitialLoads > 0, c.allowed);
  // On a blocked date even the wish is dropped. A missing configuration behaves differently: there
  // the flag is set although nothing can be shown.
  EXPECT_EQ(ads->IsUpperBanner, c.allowed);
  EXPECT_EQ(ads->IsLowerBanner, c.allowed);
  // The pointer is tested first because a blocked date leaves no view to ask; a null view counts
  // as not visible.
  EXPECT_EQ(ads->bannerViewTop && ads->bannerViewTop->visible(), c.allowed);
  EXPECT_EQ(ads->bannerViewDown && ads->bannerViewDown->visible(), c.allowed);
  EXPECT_EQ(Logged(LogLevel::Info, "RequestInterstitial"), c.allowed);
}

// The cases sit on both edges of the range, the last minute before it and the first moment after
// it. The same days in 2019 and 2021, and the 10th of July and September, show that year and month
// count as well as the day.
INSTANTIATE_TEST_SUITE_P(DeviceClock, AdsDateTest,
                         ::testing::Values(DateCase{{2020, 8, 6, 12, 0, 0}, true},
                                           DateCase{{2020, 8, 6, 23, 59, 0}, true},
                                           DateCase{{2020, 8, 7, 0, 0, 0}, false},
                                           DateCase{{2020, 8, 7, 12, 0, 0}, false},
                                           DateCase{{2020, 8, 10, 12, 0, 0}, false},
                                           DateCase{{2020, 8, 14, 23, 59, 0}, false},
                                           DateCase{{2020, 8, 15, 0, 0, 0}, true},
                                           DateCase{{2020, 8, 15, 12, 0, 0}, true},
                                           DateCase{{2021, 8, 7, 12, 0, 0}, true},
                                           DateCase{{2019, 8, 10, 12, 0, 0}, true},
                                           DateCase{{2020, 7, 10, 12, 0, 0}, true},
                                           DateCase{{2020, 9, 10, 12, 0, 0}, true}),
                         [](const auto& info) {
                           // Test names must be unique and made of letters, digits or underscores.
                           // 6 August 2020 at 23:59 gives 20200806 and 2359, so
                           // "On20200806At2359", and midnight gives "At0". Seconds are left out,
                           // so two cases that differ only in them would get the same name.
                           const DateTime& d = info.param.now;
                           return "On" + std::to_string(d.year * 10000 + d.month * 100 + d.day) + "At" +
                                  std::to_string(d.hour * 100 + d.minute);
                         });

// The local date is read at every call: a gateway started before the blocked week stops there.
TEST_F(AdsTest, TheDateIsReadAtEveryCall) {
  SetClock({2020, 8, 6, 23, 59, 59});
  MobileAdsManager* ads = StartGateway();
  ASSERT_TRUE(ads->IsInterstitialReady());
  Advance(1.0f);  // the device clock moves with the frames
  // The ad loaded before midnight has not been replaced; the date alone turns the answer to no.
  EXPECT_FALSE(ads->IsInterstitialReady());
  EXPECT_FALSE(ads->IsCanRequestAds());
}

// ---- Banners ----

TEST_F(AdsTest, TheBottomBannerLoadsAtStartAndStaysHiddenUntilWanted) {
  // The two banners differ here: the bottom one is loaded ahead of need, while the top one has no
  // view until someone asks for it.
  MobileAdsManager* ads = StartGateway();
  ASSERT_TRUE(ads->bannerViewDown);
  EXPECT_EQ(ads->bannerViewDown->position(), AdPosition::Bottom);
  EXPECT_EQ(ads->bannerViewDown->size(), AdSize::Standard());
  EXPECT_TRUE(ads->bannerViewDown->loaded());
  EXPECT_FALSE(ads->bannerViewDown->visible());
  EXPECT_FALSE(ads->bannerViewTop);
  EXPECT_TRUE(Logged(LogLevel::Info, "RequestBannerDown"));
  EXPECT_TRUE(Logged(LogLevel::Info, "HandleAdLoaded Down event received"));
}

TEST_F(AdsTest, BannersAtTheTopAndTheBottomFollowTheirFlags) {
  MobileAdsManager* ads = StartGateway();
  // A baseline, so the checks below count only the requests made from here on.
  const int loadsAtStart = display().stats().bannerLoads;

  ads->ShowBannerAds(BannerAnchor::LowerCenter);  // the view exists: shown at once, no new request
  EXPECT_TRUE(ads->IsLowerBanner);
  EXPECT_TRUE(ads->bannerViewDown->visible());
  EXPECT_EQ(display().stats().bannerLoads, loadsAtStart);

  ads->ShowBannerAds(BannerAnchor::UpperCenter);  // no view yet: requested, shown once loaded
  EXPECT_TRUE(ads->IsUpperBanner);
  ASSERT_TRUE(ads->bannerViewTop);
  EXPECT_EQ(ads->bannerViewTop->position(), AdPosition::Top);
  EXPECT_TRUE(Logged(LogLevel::Info, "RequestBannerTop"));
  EXPECT_FALSE(ads->bannerViewTop->visible());
  Step(2);
  EXPECT_TRUE(ads->bannerViewTop->visible());
  EXPECT_TRUE(Logged(LogLevel::Info, "HandleAdLoaded Top event received"));

  // Hiding clears both flags but keeps both views, which is why the next show needs no new load.
  ads->HideBannerAds();
  EXPECT_FALSE(ads->IsUpperBanner);
  EXPECT_FALSE(ads->IsLowerBanner);
  EXPECT_FALSE(ads->bannerViewTop->visible());
  EXPECT_FALSE(ads->bannerViewDown->visible());

  ads->ShowBannerAds(BannerAnchor::UpperCenter);  // the top view now exists: no second request
  EXPECT_TRUE(ads->bannerViewTop->visible());
  // Each banner follows its own flag: asking for the top one again does not bring back the bottom
  // one hidden with it.
  EXPECT_FALSE(ads->bannerViewDown->visible());
  // The one extra load is the first request for the top banner; the two shows of an existing view
  // added none.
  EXPECT_EQ(display().stats().bannerLoads, loadsAtStart + 1);
}

// HideBannerAds goes by the gateway's flags, not by what is on screen, so a view shown directly
// through its own Show is left alone.
TEST_F(AdsTest, HideBannerAdsLeavesAViewWhoseFlagIsClear) {
  MobileAdsManager* ads = StartGateway();
  ads->bannerViewDown->Show();  // on screen without the gateway's flag
  ads->HideBannerAds();
  EXPECT_TRUE(ads->bannerViewDown->visible());
}

TEST_F(AdsTest, OnlyTheTwoCentreAnchorsPlaceABanner) {
  MobileAdsManager* ads = StartGateway();
  const int loads = display().stats().bannerLoads;
  // The list runs from -1 to 9 and leaves out 1 and 7. Every value in it must leave the flags, the
  // views and the request count as they were.
  for (int anchor : {0, 2, 3, 4, 5, 6, 8, 9, -1}) {
    SCOPED_TRACE(anchor);
    ads->ShowBannerAds(static_cast<BannerAnchor>(anchor));
    Step(2);
    EXPECT_FALSE(ads->IsUpperBanner);
    EXPECT_FALSE(ads->IsLowerBanner);
    EXPECT_FALSE(ads->bannerViewTop);
    EXPECT_FALSE(ads->bannerViewDown->visible());
    EXPECT_EQ(display().stats().bannerLoads, loads);
  }
}

struct PendingBannerCase {
  const char* name;
  // Whether the wish is withdrawn while the load is still in flight; the load itself goes on
  // either way.
  bool hideBeforeLoad;
  bool visibleAfterLoad;
};

class PendingBannerTest : public AdsTest, public ::testing::WithParamInterface<PendingBannerCase> {};

TEST_P(PendingBannerTest, ABannerWantedBeforeItLoadsTakesTheFlagOfTheMomentItLoads) {
  const PendingBannerCase& c = GetParam();
  // Has to be set before the gateway is made, since the bottom banner is requested in its first
  // frames. One second leaves room to show and hide while the load is pending.
  display().settings().banner.delay = 1.0f;
  MobileAdsManager* ads = MakeGateway();
  Step(2);  // initialised, bottom banner requested
  ASSERT_TRUE(ads->bannerViewDown);
  ASSERT_FALSE(ads->bannerViewDown->loaded());
  ads->ShowBannerAds(BannerAnchor::LowerCenter);
  EXPECT_EQ(display().stats().bannerLoads, 1);  // the view in flight is kept
  if (c.hideBeforeLoad) ads->HideBannerAds();
  // Just past the 1 s delay, with room for the callback to be handled in a frame after the load.
  Advance(1.1f);
  EXPECT_TRUE(ads->bannerViewDown->loaded());
  EXPECT_EQ(ads->bannerViewDown->visible(), c.visibleAfterLoad);
}

INSTANTIATE_TEST_SUITE_P(Banner, PendingBannerTest,
                         ::testing::Values(PendingBannerCase{"Shown", false, true},
                                           PendingBannerCase{"ShownThenHidden", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Requested on 6 August 2020 just before midnight and loaded after it: neither banner comes on screen,
// the bottom one asked for while its load was in flight, nor the top one requested when asked for.
TEST_F(AdsTest, ABannerLoadedAcrossMidnightIntoTheBlockedDatesStaysHidden) {
  // Starting two seconds before midnight, a three-second load is requested on an allowed date and
  // completes on a blocked one.
  display().settings().banner.delay = 3.0f;
  SetClock({2020, 8, 6, 23, 59, 58});
  MobileAdsManager* ads = MakeGateway();
  Step(2);  // initialised; the bottom banner is requested
  ASSERT_TRUE(ads->bannerViewDown);
  ads->ShowBannerAds(BannerAnchor::LowerCenter);
  ads->ShowBannerAds(BannerAnchor::UpperCenter);
  ASSERT_TRUE(ads->bannerViewTop);
  // One request from the start and one for the top banner; asking for the bottom banner in flight
  // adds none.
  EXPECT_EQ(display().stats().bannerLoads, 2);
  for (int frame = 0; frame < 300; ++frame) {  // 5 s: both loads complete at about 00:00:01 on the 7th
    Step();
    // Checked in each frame rather than once at the end, so a banner that appears briefly and is
    // hidden again also fails the test.
    ASSERT_FALSE(ads->bannerViewDown->visible()) << "frame " << frame;
    ASSERT_FALSE(ads->bannerViewTop->visible()) << "frame " << frame;
  }
  EXPECT_TRUE(ads->bannerViewDown->loaded());
  EXPECT_TRUE(ads->bannerViewTop->loaded());
  EXPECT_TRUE(Logged(LogLevel::Info, "HandleAdLoaded Down event received"));
  EXPECT_TRUE(Logged(LogLevel::Info, "HandleAdLoaded Top event received"));

  SetClock({2020, 8, 15, 9, 0, 0});  // after the dates, the loaded views show when asked for
  ads->ShowBannerAds(BannerAnchor::LowerCenter);
  ads->ShowBannerAds(BannerAnchor::UpperCenter);
  EXPECT_TRUE(ads->bannerViewDown->visible());
  EXPECT_TRUE(ads->bannerViewTop->visible());
}

TEST_F(AdsTest, ANewBannerRequestReplacesTheOldView) {
  MobileAdsManager* ads = StartGateway();
  // A second owner keeps the old view alive, so its state can still be read after the gateway has
  // let go of it.
  const std::shared_ptr<DisplayBanner> old = ads->bannerViewDown;
  // Called directly, this requests even though a view exists; ShowBannerAds would have reused the
  // loaded one.
  ads->RequestBannerDown();
  EXPECT_TRUE(old->destroyed());
  EXPECT_NE(ads->bannerViewDown, old);
  EXPECT_FALSE(ads->bannerViewDown->destroyed());
}

// ---- Interstitial requests ----

TEST_F(AdsTest, NoInterstitialIsReadyBeforeTheDisplaySdkHasInitialised) {
  // With no completion time the display SDK never reports that it is initialised. Requests wait
  // for that report, so no interstitial object exists even after five frames.
  display().settings().initCompletesAfter.reset();
  MobileAdsManager* ads = MakeGateway();
  Step(5);
  EXPECT_FALSE(ads->interstitial);
  EXPECT_FALSE(ads->IsInterstitialReady());
  EXPECT_EQ(display().stats().interstitialLoads, 0);
}

TEST_F(AdsTest, AnInterstitialRequestStaysPendingForSixHundredSeconds) {
  MobileAdsManager* ads = StartGateway();
  ASSERT_TRUE(ads->IsInterstitialReady());
  EXPECT_TRUE(ads->IsInterstitialLoading);  // a loaded ad keeps the request pending
  // The age of a request counts from this time. The refused request below must leave it unchanged,
  // or repeated calls would keep pushing the expiry away.
  const float requestedAt = ads->beforeTime;
  const std::shared_ptr<DisplayInterstitial> first = ads->interstitial;

  // A single frame of 598 s. The start has already used a little time, so the request is still
  // younger than 600 s here and reaches that age with the 2 s further down.
  Step(1, 598.0f);
  ads->RequestInterstitial();
  EXPECT_TRUE(Logged(LogLevel::Info, "Interstitial Is Loading"));
  EXPECT_EQ(ads->interstitial, first);
  EXPECT_EQ(ads->beforeTime, requestedAt);
  EXPECT_TRUE(ads->IsInterstitialReady());
  EXPECT_EQ(display().stats().interstitialLoads, 1);

  Step(1, 2.0f);  // 600 s after the request
  ads->RequestInterstitial();
  EXPECT_EQ(LogCount("RequestInterstitial"), 2);
  EXPECT_NE(ads->interstitial, first);
  // An expired ad is given up even though it was loaded and not shown.
  EXPECT_TRUE(first->destroyed());
  EXPECT_TRUE(ads->IsInterstitialLoading);
  EXPECT_EQ(ads->beforeTime, Time::time());
  EXPECT_FALSE(ads->IsInterstitialReady());  // the new one has not loaded yet
  Step(1);
  EXPECT_TRUE(ads->IsInterstitialReady());
}

TEST_F(AdsTest, ShowingWithoutALoadedInterstitialRequestsOneAndShowsNothing) {
  display().settings().interstitial.outcome = AdLoadOutcome::Never;
  MobileAdsManager* ads = StartGateway();
  int closes = 0;
  // A handler belongs to an object, so the count goes through a small component that writes to the
  // test's local variable.
  struct Counter : Behaviour {
    int* n = nullptr;
    void Closed() { ++*n; }
  };
  Counter* counter = GameObject::Create("Counter")->AddComponent<Counter>();
  counter->n = &closes;
  ads->InterstitialClosed.Add(counter, &Counter::Closed);

  // Without this wait the pending rule would refuse the new request and the load count would stay
  // at 1.
  Step(1, MobileAdsManager::kInterstitialExpiry);  // the first request expires
  ads->ShowInterstitial();
  EXPECT_EQ(display().stats().interstitialLoads, 2);
  EXPECT_EQ(display().stats().interstitialShows, 0);
  // Leaves enough frames for a close to be raised, had the call shown anything.
  Step(3);
  EXPECT_EQ(closes, 0);
}

TEST_F(AdsTest, AMissingConfigurationRequestsNothingAndAnswersNotReady) {
  // Put in place before the gateway starts, so that its first read finds a configuration with
  // nothing but a comment.
  Resources::Register(AdsConfig::kResource, "# nothing configured\n");
  MobileAdsManager* ads = StartGateway();
  ads->ShowBannerAds(BannerAnchor::UpperCenter);
  ads->ShowInterstitial();
  Step(3);
  EXPECT_TRUE(Logged(LogLevel::Error, "Ads config: no banner_unit_id; no banner is requested"));
  EXPECT_TRUE(Logged(LogLevel::Error, "Ads config: no interstitial_unit_id; no interstitial is requested"));
  EXPECT_TRUE(Logged(LogLevel::Error, "Ads config: no video_game_id; videos stay unavailable"));
  EXPECT_EQ(display().stats().bannerLoads, 0);
  EXPECT_EQ(display().stats().interstitialLoads, 0);
  EXPECT_FALSE(video().isInitialized());
  EXPECT_FALSE(ads->IsInterstitialReady());
  EXPECT_FALSE(ads->IsVideoReady());
  EXPECT_FALSE(ads->IsRewardedVideoReady());
  EXPECT_TRUE(ads->IsUpperBanner);  // the wish is kept, nothing is shown
}

TEST_F(AdsTest, NoIdentifierEverReachesTheLog) {
  MobileAdsManager* ads = StartGateway();
  ads->ShowBannerAds(BannerAnchor::UpperCenter);
  ads->ShowInterstitial();
  ads->ShowVideoAd();
  Step(4);
  ASSERT_GT(Debug::Entries().size(), 5u);
  for (const LogEntry& e : Debug::Entries()) {
    for (const char* id : {kBannerId, kInterstitialId, kGameId}) {
      // A search inside the text, so an identifier buried in a longer message fails as well,
      // whatever the entry's level.
      EXPECT_EQ(e.text.find(id), std::string::npos) << e.text;
    }
  }
}

// ---- The hand-over from the SDK's thread ----

TEST_F(AdsTest, ALoadedCallbackFromTheSdkThreadTakesEffectInTheNextFrameStep) {
  MobileAdsManager* ads = StartGateway();
  display().settings().waitForDelivery = false;
  ads->ShowBannerAds(BannerAnchor::UpperCenter);

  Step();  // the stand-in loads the view and hands the callback to its thread
  display().WaitForDeliveries();
  EXPECT_NE(display().deliveryThread(), std::this_thread::get_id());
  // The callback has arrived but not been handled: the view already reports itself loaded, yet it
  // is neither shown nor logged, because the gateway acts on it only in its own step.
  EXPECT_EQ(ads->callbackQueue().size(), 1u);
  EXPECT_TRUE(ads->bannerViewTop->loaded());
  EXPECT_FALSE(ads->bannerViewTop->visible());
  EXPECT_FALSE(Logged(LogLevel::Info, "HandleAdLoaded Top event received"));

  Step();
  EXPECT_EQ(ads->callbackQueue().size(), 0u);
  EXPECT_TRUE(ads->bannerViewTop->visible());
  EXPECT_TRUE(Logged(LogLevel::Info, "HandleAdLoaded Top event received"));
}

TEST_F(AdsTest, CallbacksAreHandledInArrivalOrder) {
  MakeGateway();
  Step(3);
  // The bottom banner is requested before the interstitial, so its callback must also be handled
  // first. The comparison is exact, and an additional gateway line would fail it.
  const std::vector<std::string> expected = {
      "info Initialising display ads", "info RequestBannerDown", "info RequestInterstitial",
      "info HandleAdLoaded Down event received", "info HandleInterstitialLoaded event received"};
  std::vector<std::string> gateway;
  for (const std::string& line : LogLines()) {
    // Drops the lines written under the display and video prefixes. "Initialising display ads"
    // stays, since it has neither the capital nor the colon.
    if (line.find("Display ads:") == std::string::npos && line.find("Video ads:") == std::string::npos) {
      gateway.push_back(line);
    }
  }
  EXPECT_EQ(gateway, expected);
}

// ---- InterstitialClosed ----

class Subscriber : public Behaviour {
 public:
  // Shared by all subscribers of a test, so the order between objects can be seen too. It must be
  // set before the event is raised; Make does that.
  std::vector<std::string>* calls = nullptr;
  void A() { calls->push_back(name() + ".A"); }
  void B() { calls->push_back(name() + ".B"); }
  // Changes the list of handlers while the event is going through it.
  void Once() {
    calls->push_back(name() + ".Once");
    MobileAdsManager::Instance->get()->InterstitialClosed.Remove(this, &Subscriber::Once);
  }
  // Unsubscribes on destruction so that the event keeps no handler of a dead object. The gateway
  // may have gone first, hence the null test.
  void OnDestroy() override {
    if (MobileAdsManager* ads = MobileAdsManager::Instance->get()) ads->InterstitialClosed.RemoveAll(this);
  }
};

class InterstitialClosedTest : public AdsTest {
 protected:
  Subscriber* Make(const std::string& name) {
    Subscriber* s = GameObject::Create(name)->AddComponent<Subscriber>();
    s->calls = &calls;
    return s;
  }
  // Shows the loaded interstitial; the stand-in closes it in its step and the gateway raises
  // the event in the next frame's step.
  void ShowAndClose(MobileAdsManager* ads) {
    // A failed assertion leaves only this helper, not the calling test, whose own checks then
    // still run.
    ASSERT_TRUE(ads->IsInterstitialReady());
    ads->ShowInterstitial();
    // One frame for the close, one for the event, and one more so that the next interstitial is
    // loaded and the helper can be called twice in a row.
    Step(3);
  }
  std::vector<std::string> calls;
};

TEST_F(InterstitialClosedTest, ACloseRaisesTheEventOnceInTheNextFrameStepAfterTheNextRequest) {
  MobileAdsManager* ads = StartGateway();
  // Notes at the moment of the event how many loads had been requested and in which frame it came;
  // both would be lost if read afterwards.
  struct Probe : Behaviour {
    std::vector<int> loadsSeen;
    std::vector<std::int64_t> frames;
    void Closed() {
      loadsSeen.push_back(DisplayAds::Current().stats().interstitialLoads);
      frames.push_back(Time::frameCount());
    }
  };
  Probe* probe = GameObject::Create("Probe")->AddComponent<Probe>();
  ads->InterstitialClosed.Add(probe, &Probe::Closed);

  ads->ShowInterstitial();
  EXPECT_TRUE(ads->interstitial->showing());
  Step();  // closed by the stand-in, handed over
  EXPECT_TRUE(probe->frames.empty());
  // The close has been handed over but waits in the queue, so the gateway's own flag does not show
  // it yet.
  EXPECT_FALSE(ads->IsInterstitialClosed);
  const std::int64_t next = Time::frameCount() + 1;
  // Four frames, though the event is due in the first: the list with a single frame number proves
  // that it does not come again in the other three.
  Step(4);
  EXPECT_EQ(probe->frames, std::vector<std::int64_t>{next});
  EXPECT_EQ(probe->loadsSeen, std::vector<int>{2});  // the next interstitial was requested first
  EXPECT_TRUE(Logged(LogLevel::Info, "HandleInterstitialClosed event received"));
  EXPECT_FALSE(ads->IsInterstitialClosed);
  EXPECT_TRUE(ads->IsInterstitialReady());  // the next one is loaded
}

TEST_F(InterstitialClosedTest, AHandlerThatUnsubscribesItselfRunsOnceAndDoesNotDisturbTheRaise) {
  MobileAdsManager* ads = StartGateway();
  Subscriber* s = Make("s");
  // Subscribed ahead of A on purpose: removing the first handler during the raise must not make
  // the event skip the one behind it.
  ads->InterstitialClosed.Add(s, &Subscriber::Once);
  ads->InterstitialClosed.Add(s, &Subscriber::A);
  ShowAndClose(ads);
  ShowAndClose(ads);
  // The first close runs both handlers, the second only A, since Once is gone by then.
  EXPECT_EQ(calls, (std::vector<std::string>{"s.Once", "s.A", "s.A"}));
}

struct UnsubscribeCase {
  const char* name;
  std::vector<std::string> subscribe;  // "x.A": object x, method A
  std::vector<std::string> unsubscribe;
  // The calls expected from one close, in order.
  std::vector<std::string> raised;
};

class UnsubscribeTest : public InterstitialClosedTest, public ::testing::WithParamInterface<UnsubscribeCase> {};

TEST_P(UnsubscribeTest, UnsubscribingRemovesTheMostRecentEqualHandler) {
  const UnsubscribeCase& c = GetParam();
  MobileAdsManager* ads = StartGateway();
  Subscriber* objects[] = {Make("x"), Make("y")};
  // Reads "y.B" by position: the first letter picks the object and the third the method. Anything
  // but x means y, and anything but A means B.
  auto apply = [&](const std::string& h, bool add) {
    Subscriber* target = objects[h[0] == 'x' ? 0 : 1];
    // Each call builds a new handler value: equality is by object and method.
    const MobileAdsManager::EventHandler handler(target, h[2] == 'A' ? &Subscriber::A : &Subscriber::B);
    if (add) ads->InterstitialClosed.Add(handler);
    else ads->InterstitialClosed.Remove(handler);
  };
  for (const std::string& h : c.subscribe) apply(h, true);
  for (const std::string& h : c.unsubscribe) apply(h, false);
  ShowAndClose(ads);
  EXPECT_EQ(calls, c.raised);
}

// In MostRecentEqualOneGoes, taking the last x.A out of x.A, x.B, x.A leaves x.A, x.B; taking the
// first would leave x.B, x.A. OneRemovalPerCall needs two calls to remove both x.A entries and
// leaves y.A untouched.
INSTANTIATE_TEST_SUITE_P(
    InterstitialClosed, UnsubscribeTest,
    ::testing::Values(UnsubscribeCase{"TwiceSubscribedRunsTwice", {"x.A", "x.A"}, {}, {"x.A", "x.A"}},
                      UnsubscribeCase{"MostRecentEqualOneGoes", {"x.A", "x.B", "x.A"}, {"x.A"}, {"x.A", "x.B"}},
                      UnsubscribeCase{"AnotherMethodIsNotEqual", {"x.A"}, {"x.B"}, {"x.A"}},
                      UnsubscribeCase{"AnotherObjectIsNotEqual", {"x.A"}, {"y.A"}, {"x.A"}},
                      UnsubscribeCase{"OneRemovalPerCall", {"x.A", "y.A", "x.A"}, {"x.A", "x.A"}, {"y.A"}},
                      UnsubscribeCase{"NothingToRemove", {}, {"x.A"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterstitialClosedTest, ADestroyedSubscriberIsGoneFromTheEvent) {
  MobileAdsManager* ads = StartGateway();
  Subscriber* s = Make("s");
  ads->InterstitialClosed.Add(s, &Subscriber::A);
  Object::Destroy(s->gameObject());
  // Destruction is carried out in the frame step; the subscriber's OnDestroy then takes its
  // handler out of the event.
  Step();
  EXPECT_TRUE(ads->InterstitialClosed.empty());
  // Closes an interstitial with no handler left, which must go through without a call to the
  // destroyed object.
  ShowAndClose(ads);
  EXPECT_TRUE(calls.empty());
}

// ---- Failed loads ----

TEST_F(AdsTest, AFailedInterstitialLoadIsRequestedAgainAfterSixtySeconds) {
  display().settings().interstitial.outcome = AdLoadOutcome::Fails;
  MobileAdsManager* ads = StartGateway();
  EXPECT_EQ(display().stats().interstitialLoads, 1);
  // A failure ends the pending state, so the retry does not have to wait for the 600 s expiry.
  EXPECT_FALSE(ads->IsInterstitialLoading);
  EXPECT_FALSE(ads->IsInterstitialReady());

  Advance(59.0f);
  EXPECT_EQ(display().stats().interstitialLoads, 1);
  // Changed while the retry is still waiting. The next advance brings the total to 60.5 s, just
  // past its due time, and this load succeeds.
  display().settings().interstitial.outcome = AdLoadOutcome::Loads;
  Advance(1.5f);
  EXPECT_EQ(display().stats().interstitialLoads, 2);
  EXPECT_EQ(LogCount("RequestInterstitial"), 2);
  EXPECT_TRUE(ads->IsInterstitialReady());
  Advance(120.0f);  // loaded: no more retries
  EXPECT_EQ(display().stats().interstitialLoads, 2);
}

TEST_F(AdsTest, TheRetryKeepsThePendingRule) {
  display().settings().interstitial.outcome = AdLoadOutcome::Fails;
  MobileAdsManager* ads = StartGateway();
  // The first request has already failed and its retry is scheduled; only that retry meets the new
  // outcome.
  display().settings().interstitial.outcome = AdLoadOutcome::Never;
  Advance(61.0f);  // the retry goes out and stays pending: it never fills
  EXPECT_EQ(display().stats().interstitialLoads, 2);
  EXPECT_TRUE(ads->IsInterstitialLoading);
  ads->ShowInterstitial();  // within 600 s of the retry: refused
  EXPECT_TRUE(Logged(LogLevel::Info, "Interstitial Is Loading"));
  // A load that stays silent is not a failure, so two more minutes bring no further retry, and the
  // 600 s have not run out.
  Advance(120.0f);
  EXPECT_EQ(display().stats().interstitialLoads, 2);
}

TEST_F(AdsTest, ARequestAfterAFailureReplacesTheRetry) {
  display().settings().interstitial.outcome = AdLoadOutcome::Fails;
  MobileAdsManager* ads = StartGateway();
  display().settings().interstitial.outcome = AdLoadOutcome::Loads;
  Advance(30.0f);
  ads->ShowInterstitial();  // nothing loaded: requests
  // Reaches 70 s, past the 60 s at which the old retry was due. Had it survived, it would show up
  // as a third load or as a refused request in the log, and both are checked.
  Advance(40.0f);
  EXPECT_EQ(display().stats().interstitialLoads, 2);
  EXPECT_EQ(LogCount("Interstitial Is Loading"), 0);
  EXPECT_TRUE(ads->IsInterstitialReady());
}

TEST_F(AdsTest, EveryFailureSchedulesOneRetry) {
  display().settings().interstitial.outcome = AdLoadOutcome::Fails;
  StartGateway();
  Advance(185.0f);
  // If one failure scheduled two retries, the requests would multiply and the count would pass 4.
  EXPECT_EQ(display().stats().interstitialLoads, 4);  // at 0, 60, 120 and 180 s
}

// A retry due on 14 August 2020 is put off by 60 s at a time; the first one due on the 15th goes out.
TEST_F(AdsTest, ARetryOnABlockedDateWaitsAnotherMinuteUntilTheDatesArePast) {
  display().settings().interstitial.outcome = AdLoadOutcome::Fails;
  SetClock({2020, 8, 6, 12, 0, 0});
  MobileAdsManager* ads = StartGateway();
  ASSERT_EQ(display().stats().interstitialLoads, 1);  // failed: a retry is due in 60 s
  display().settings().interstitial.outcome = AdLoadOutcome::Loads;
  // The retry counts frame time, not device time. Moving the clock changes the date the retry
  // meets, not the moment it is due.
  SetClock({2020, 8, 14, 23, 58, 30});  // the device's clock moved on while the game ran

  Advance(60.5f);  // due at 23:59:30 on the 14th: put off
  EXPECT_EQ(display().stats().interstitialLoads, 1);
  EXPECT_FALSE(ads->IsInterstitialReady());
  Advance(59.0f);  // 00:00:29.5 on the 15th: not yet due
  EXPECT_EQ(display().stats().interstitialLoads, 1);
  Advance(1.0f);  // due at 00:00:30
  EXPECT_EQ(display().stats().interstitialLoads, 2);
  EXPECT_EQ(LogCount("RequestInterstitial"), 2);
  EXPECT_TRUE(ads->IsInterstitialReady());
  Advance(180.0f);  // loaded: no further retry
  EXPECT_EQ(display().stats().interstitialLoads, 2);
}

TEST_F(AdsTest, RetriesStayPutOffThroughTheBlockedDatesAndResumeAfter) {
  display().settings().interstitial.outcome = AdLoadOutcome::Fails;
  SetClock({2020, 8, 6, 23, 59, 30});
  StartGateway();  // fails on the 6th
  // Half-second frames bring seven minutes down to 840 steps. The first retry falls due about half
  // a minute after midnight, already on a blocked date.
  Advance(7.0f * 60.0f, 0.5f);  // into the 7th: every retry put off
  EXPECT_EQ(display().stats().interstitialLoads, 1);
  SetClock({2020, 8, 14, 23, 59, 50});
  // Retries that are put off still come a minute apart, so one falls due within this minute, after
  // the clock has passed into the 15th.
  Advance(60.0f, 0.5f);
  EXPECT_EQ(display().stats().interstitialLoads, 2) << "the first retry on the 15th goes out";
  Advance(61.0f, 0.5f);
  EXPECT_EQ(display().stats().interstitialLoads, 3) << "and a new failure is retried as before";
}

// ---- Video ----

TEST_F(AdsTest, TheGatewayInitialisesVideoAdsAndListensToThem) {
  MobileAdsManager* ads = MakeGateway();
  // Checked without a single frame: video is set up as the gateway is made, whereas the display
  // requests need frames to get going.
  EXPECT_TRUE(video().isInitialized());
  EXPECT_EQ(video().listenerCount(), 1u);
  EXPECT_TRUE(ads->IsVideoReady());
  EXPECT_TRUE(ads->IsRewardedVideoReady());
  // Readiness is asked per placement at each call, so taking one away leaves the other as it was.
  video().placements()[VideoAds::kRewardedVideo].readyAfter.reset();
  EXPECT_FALSE(ads->IsRewardedVideoReady());
  EXPECT_TRUE(ads->IsVideoReady());
}

TEST_F(AdsTest, AFailedVideoOfAnyCallerLogsTheWarningFromTheGateway) {
  StartGateway();
  for (auto& [name, rule] : video().placements()) rule.result = VideoAdResult::Failed;
  // Shown by the test and not through the gateway, which hears of the result only because it
  // listens to every video.
  video().Show(VideoAds::kRewardedVideo);
  Step();
  EXPECT_EQ(LogCount("The ad did not finish due to an error."), 1);
  video().Show(VideoAds::kVideo);
  Step();
  EXPECT_EQ(LogCount("The ad did not finish due to an error."), 2);
}

// Counts how often the registered scene is built. A global keeps its value when tests are repeated
// in one process, so the test sets it to zero itself.
int g_nextSceneBuilds = 0;

TEST_F(AdsTest, TheSceneVideoLoadsTheNextSceneWhateverItsResult) {
  SceneManager::Register("AdsTest.Next", [] { ++g_nextSceneBuilds; });
  g_nextSceneBuilds = 0;
  MobileAdsManager* ads = StartGateway();
  int expected = 0;
  for (VideoAdResult result : {VideoAdResult::Finished, VideoAdResult::Skipped, VideoAdResult::Failed}) {
    SCOPED_TRACE(static_cast<int>(result));
    video().placements()[VideoAds::kVideo].result = result;
    ads->ShowSpecialVideo("AdsTest.Next");
    // Marks the running video as one that leads to a scene; it is cleared when the result arrives.
    EXPECT_TRUE(ads->SceneVideo);
    Step(2);
    EXPECT_EQ(g_nextSceneBuilds, ++expected);
    EXPECT_FALSE(ads->SceneVideo);
    // Without the mark a finished video must not load the scene again, so the count stays at the
    // value just reached.
    ads->OnVideoAdFinished(VideoAds::kVideo, VideoAdResult::Finished);  // another caller's video
    Step();
    EXPECT_EQ(g_nextSceneBuilds, expected);
  }
  EXPECT_EQ(MobileAdsManager::Instance->get(), ads);  // kept across the loads
}

TEST_F(AdsTest, ADestroyedGatewayStopsListeningToVideos) {
  MobileAdsManager* ads = StartGateway();
  Object::Destroy(ads->gameObject());
  Step();
  // A listener left behind would be called on a destroyed gateway by the next video result.
  EXPECT_EQ(video().listenerCount(), 0u);
  EXPECT_FALSE(MobileAdsManager::Instance->alive());
}

// ---- One gateway ----

TEST_F(AdsTest, ASecondGatewayDestroysItsOwnObject) {
  MobileAdsManager* first = StartGateway();
  // Stands for a scene that brings its own gateway, loaded while the first one lives on across
  // scenes.
  SceneManager::Register("AdsTest.Later", [] {
    Instantiate(Prefab("MobileAdsManager"));
    GameObject::Create("Scenery");
  });
  ASSERT_TRUE(world().LoadSceneNow("AdsTest.Later"));
  Step(2);

  EXPECT_EQ(MobileAdsManager::Instance->get(), first);
  EXPECT_EQ(FindObjectsOfType<MobileAdsManager>(), std::vector<MobileAdsManager*>{first});
  int gatewayObjects = 0;
  // Counted by name because the search for components would miss an object that lost its gateway
  // but stayed in the scene.
  for (const auto& go : world().objects()) gatewayObjects += go->name() == "MobileAdsManager" ? 1 : 0;
  EXPECT_EQ(gatewayObjects, 1);
  EXPECT_TRUE(GameObject::Find("Scenery"));
  // The second gateway has to withdraw before it sets anything up: no second initialisation and no
  // second listener.
  EXPECT_EQ(display().stats().initialisations, 1);
  EXPECT_EQ(video().listenerCount(), 1u);
  // The first one still works after the load.
  EXPECT_TRUE(first->IsInterstitialReady());
  first->ShowBannerAds(BannerAnchor::LowerCenter);
  EXPECT_TRUE(first->bannerViewDown->visible());
}

TEST_F(AdsTest, ACopyMadeInTheSameSceneGoesWithItsWholeObject) {
  MobileAdsManager* first = MakeGateway();
  GameObject* copyObject = Instantiate(Prefab("MobileAdsManager"));
  GameObject* child = GameObject::Create("Child");
  child->transform()->SetParent(copyObject->transform());
  // Handles can be asked whether their object still exists; the raw pointers must not be used
  // after the step that destroys both.
  const Handle<GameObject> copy(copyObject), childHandle(child);
  Step();
  EXPECT_FALSE(copy.alive());
  EXPECT_FALSE(childHandle.alive());
  EXPECT_EQ(MobileAdsManager::Instance->get(), first);
  EXPECT_TRUE(first->gameObject()->persistent());
}

// A gateway whose object is already going does not count: a new one made in the same scene stays.
TEST_F(AdsTest, AGatewayMadeWhileTheOldOneIsMarkedForDestructionSurvives) {
  MobileAdsManager* first = StartGateway();
  // Only marks the object. It still exists when the new gateway is made in the next line, and that
  // one must not take it for a living rival.
  Object::Destroy(first->gameObject());
  GameObject* secondObject = Instantiate(Prefab("MobileAdsManager"));
  const Handle<GameObject> second(secondObject);
  Step();
  ASSERT_TRUE(second.alive());
  MobileAdsManager* kept = secondObject->GetComponent<MobileAdsManager>();
  EXPECT_EQ(MobileAdsManager::Instance->get(), kept);
  EXPECT_EQ(FindObjectsOfType<MobileAdsManager>(), std::vector<MobileAdsManager*>{kept});
  EXPECT_TRUE(secondObject->persistent());
  // The old gateway has stopped listening and the new one has started, so exactly one listener
  // remains.
  EXPECT_EQ(video().listenerCount(), 1u);
}

}  // namespace

namespace {

// ---- The rewarded path, which nothing in the game starts ----

class RewardedPathTest : public AdsTest {
 protected:
  struct Probe : Behaviour {
    int closes = 0;
    bool finishedAtClose = false;
    void Closed() {
      ++closes;
      // Read inside the handler, because what counts is the state a subscriber sees when the ad
      // closes, not after the next request.
      finishedAtClose = MobileAdsManager::Instance->get()->IsRewardFinished;
    }
  };
};

TEST_F(RewardedPathTest, WithoutARewardedUnitNothingIsRequested) {
  MobileAdsManager* ads = StartGateway();
  EXPECT_TRUE(ads->RewardAdId.empty());
  ads->RequestRewardedAd();
  ads->ShowRewardedAd();
  Step(2);
  EXPECT_EQ(display().stats().rewardedLoads, 0);
  EXPECT_FALSE(ads->IsRewardedAdReady());
  EXPECT_TRUE(Logged(LogLevel::Info, "Rewarded ad is not ready yet"));
}

TEST_F(RewardedPathTest, ALoadedRewardedAdOpensRewardsClosesAndIsRequestedAgain) {
  MobileAdsManager* ads = StartGateway();
  ads->RewardAdId = "unit-rewarded";
  Probe* probe = GameObject::Create("Probe")->AddComponent<Probe>();
  ads->RewardAdClosed.Add(probe, &Probe::Closed);

  ads->RequestRewardedAd();
  EXPECT_TRUE(ads->IsRewardAdLoading);
  // The first request is still pending, so this one is refused and only logged; the load count of
  // 2 further down depends on that.
  ads->RequestRewardedAd();
  EXPECT_TRUE(Logged(LogLevel::Info, "RewardedAd Is Loading"));
  Step(2);
  EXPECT_TRUE(Logged(LogLevel::Info, "HandleRewardedAdLoaded event received"));
  ASSERT_TRUE(ads->IsRewardedAdReady());

  ads->ShowRewardedAd();
  Step(2);
  const std::vector<std::string> expected = {
      "info HandleRewardedAdOpening event received", "info HandleRewardedAdRewarded event received for 1 Reward",
      "info HandleRewardedAdClosed event received", "info RequestRewardedAd"};
  std::vector<std::string> lines = LogLines();
  std::vector<std::string> tail;
  for (const std::string& l : lines) {
    if (l.find("Rewarded") != std::string::npos && l.find("Display ads:") == std::string::npos) tail.push_back(l);
  }
  // The last four lines are cut out below, which needs at least four to be there. Earlier lines
  // belong to the first request and are not compared.
  ASSERT_GE(tail.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(tail.end() - 4, tail.end()), expected);
  EXPECT_EQ(probe->closes, 1);
  EXPECT_TRUE(probe->finishedAtClose);
  EXPECT_EQ(display().stats().rewardedLoads, 2);
  EXPECT_TRUE(ads->IsRewardAdLoading);  // the next one is pending
}

TEST_F(RewardedPathTest, AFailedLoadLogsTheMessageAndIsNotPending) {
  display().settings().rewarded.outcome = AdLoadOutcome::Fails;
  MobileAdsManager* ads = StartGateway();
  ads->RewardAdId = "unit-rewarded";
  ads->RequestRewardedAd();
  Step(2);
  EXPECT_TRUE(Logged(LogLevel::Info, "HandleRewardedAdFailedToLoad event received with message: No fill"));
  // Cleared by the failure, so a later request would not be refused as already loading.
  EXPECT_FALSE(ads->IsRewardAdLoading);
  EXPECT_FALSE(ads->IsRewardedAdReady());
}

}  // namespace
