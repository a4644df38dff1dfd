/*
 * Tests the counter that decides whether a home-screen action runs at once or after an ad. A small
 * caller records how its action ran, and the tests set the counter, the ads' readiness and the
 * random seed before taking a chance. Below the threshold, or with no ad to show, the action runs
 * immediately; otherwise it waits for the interstitial's close or the video's end, which arrive in
 * later frames. Tests therefore step the world before reading what the caller recorded.
 */
#include "tests/screens/ads_fixture.h"

#include "core/gamedata_value.h"
#include "engine/random/random.h"
#include "screens/ad_chance.h"

#include <string>
#include <vector>

namespace {

// A home-screen caller: its deferred action runs at once, or in its closed handler, or when its
// own video ends.
class Caller : public Behaviour, public VideoAdListener {
 public:
  // Each path appends its own word with a trailing space, so a missing or doubled run shows up in
  // the text.
  std::string actions;
  bool videoFlag = false;

  // The listener is registered as a raw pointer, so OnDestroy has to take it out again before this
  // object goes.
  void Awake() override { VideoAds::Current().AddListener(this); }
  void OnDestroy() override { VideoAds::Current().RemoveListener(this); }

  void Chance(int threshold, AdChanceKinds kinds) {
    // The video flag is handed over to be set by Take when a video is shown; the lambda is the
    // action for the case without an ad.
    AdChance::Take(threshold, kinds, MobileAdsManager::EventHandler(this, &Caller::OnClosed), videoFlag,
                   [this] { actions += "now "; });
  }
  void OnClosed() {
    // The handler takes itself off the event, or the close of a later interstitial would run this
    // action a second time.
    MobileAdsManager::Instance->get()->InterstitialClosed.Remove(this, &Caller::OnClosed);
    actions += "afterInterstitial ";
  }
  void OnVideoAdReady(const std::string&) override {}
  void OnVideoAdError(const std::string&) override {}
  void OnVideoAdStarted(const std::string&) override {}
  void OnVideoAdFinished(const std::string&, VideoAdResult) override {
    // The flag tells this caller's own video from others, as listeners hear of each video that
    // ends. It is cleared afterwards so that the next video does not run the action again. The
    // result is not looked at.
    if (videoFlag) actions += "afterVideo ";
    videoFlag = false;
  }
};

class AdChanceTest : public AdsTest {
 protected:
  Caller* MakeCaller() { return GameObject::Create("Caller")->AddComponent<Caller>(); }
  // The table test calls this before the gateway starts, so that no interstitial has been loaded
  // by the time it is switched off.
  void SetReady(bool interstitial, bool videoReady) {
    if (!interstitial) display().settings().interstitial.outcome = AdLoadOutcome::Never;
    if (!videoReady) video().placements()[VideoAds::kVideo].readyAfter.reset();
  }
};

struct ChanceCase {
  const char* name;
  int threshold;
  AdChanceKinds kinds;
  bool interstitialReady;
  bool videoReady;
  int startCount;
  // One letter a chance: '-' no ad, 'I' interstitial, 'V' video.
  std::string shown;
  int endCount;
};

class AdChanceTableTest : public AdChanceTest, public ::testing::WithParamInterface<ChanceCase> {};

// The counter is compared before it grows. With threshold 3 from 0, three chances raise it to 3
// without an ad; the fourth finds 3, shows one and leaves 1. Two more chances bring it back to 3,
// so from then on every third chance has an ad.
TEST_P(AdChanceTableTest, TheCounterDecidesWhenAnAdIsTried) {
  const ChanceCase& c = GetParam();
  SetReady(c.interstitialReady, c.videoReady);
  StartGateway();
  Caller* caller = MakeCaller();
  GamedataValue::ads_show_count = c.startCount;
  std::string shown;
  for (std::size_t i = 0; i < c.shown.size(); ++i) {
    // The length before the chance marks where this chance's own words begin.
    const std::string before = caller->actions;
    caller->Chance(c.threshold, c.kinds);
    Step(3);  // the ad runs its course; the stand-in loads the next interstitial
    const std::string added = caller->actions.substr(before.size());
    // Anything but exactly one known word becomes '?', so an action that never ran or ran twice
    // fails the comparison.
    shown += added == "now " ? '-' : added == "afterInterstitial " ? 'I' : added == "afterVideo " ? 'V' : '?';
  }
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(GamedataValue::ads_show_count, c.endCount);
}

// The test framework accepts only letters, digits and underscores in the generated names and needs
// them to be unique, so the name field of each case must keep to that.
INSTANTIATE_TEST_SUITE_P(
    HomeScreens, AdChanceTableTest,
    ::testing::Values(
        // Threshold 3, always ready: three chances without, then one with an ad that leaves the counter at 1.
        ChanceCase{"Threshold3Interstitial", 3, AdChanceKinds::InterstitialOnly, true, true, 0, "---I--I--I", 1},
        ChanceCase{"Threshold3Video", 3, AdChanceKinds::VideoOnly, true, true, 0, "---V--V", 1},
        // Threshold 2: every second chance after the first ad.
        ChanceCase{"Threshold2Video", 2, AdChanceKinds::VideoOnly, true, true, 0, "--V-V-V", 1},
        // Nothing ready: the counter keeps growing and every chance tries again.
        ChanceCase{"NothingReady", 2, AdChanceKinds::RandomOrder, false, false, 0, "------", 6},
        ChanceCase{"VideoOnlyWithOnlyAnInterstitial", 3, AdChanceKinds::VideoOnly, true, false, 0, "-----", 5},
        // Random order falls back to whichever kind is ready.
        ChanceCase{"RandomOrderOnlyVideo", 2, AdChanceKinds::RandomOrder, false, true, 2, "V-V-V", 1},
        ChanceCase{"RandomOrderOnlyInterstitial", 2, AdChanceKinds::RandomOrder, true, false, 2, "I-I", 1},
        // A counter above the threshold still counts as a chance.
        ChanceCase{"AboveTheThreshold", 3, AdChanceKinds::VideoOnly, true, true, 7, "V--", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Both kinds are ready, so whichever is tried first is the one shown.
TEST_F(AdChanceTest, RandomOrderDrawsWhichKindIsTriedFirst) {
  StartGateway();
  Caller* caller = MakeCaller();
  int orders[2] = {0, 0};
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    Seed(seed);
    // The upper bound is exclusive for whole numbers, so this gives 0 or 1, and 1 stands for video
    // first. Seeding again below makes Take draw the same number, which holds only while nothing
    // else draws in between.
    const bool videoFirst = Random::Range(0, 2) == 1;
    ++orders[videoFirst ? 1 : 0];
    Seed(seed);
    GamedataValue::ads_show_count = 2;
    caller->actions.clear();
    caller->Chance(2, AdChanceKinds::RandomOrder);
    Step(3);
    EXPECT_EQ(caller->actions, videoFirst ? "afterVideo " : "afterInterstitial ");
  }
  // Both orders must have come up among the twelve seeds, or one branch would have gone untested.
  EXPECT_GT(orders[0], 0);
  EXPECT_GT(orders[1], 0);
}

// The number drawn after the chance must be the first one of the seed. Had Take drawn even once
// below the threshold, the sequence would have moved on.
TEST_F(AdChanceTest, BelowTheThresholdNothingIsDrawn) {
  StartGateway();
  Caller* caller = MakeCaller();
  Seed(5);
  const int next = Random::Range(0, 1000);
  Seed(5);
  caller->Chance(3, AdChanceKinds::RandomOrder);
  EXPECT_EQ(Random::Range(0, 1000), next);
}

// The counter is above the threshold, yet without a gateway not even a video is tried: the chance
// counts as one without an ad and raises the counter from 5 to 6.
TEST_F(AdChanceTest, WithoutAGatewayTheActionRunsAtOnce) {
  Caller* caller = MakeCaller();
  GamedataValue::ads_show_count = 5;
  caller->Chance(2, AdChanceKinds::RandomOrder);
  EXPECT_EQ(caller->actions, "now ");
  EXPECT_EQ(GamedataValue::ads_show_count, 6);
  EXPECT_FALSE(caller->videoFlag);
}

TEST_F(AdChanceTest, TheInterstitialActionWaitsForTheClose) {
  display().settings().interstitialClosesAfter.reset();  // on screen until the player closes it
  StartGateway();
  Caller* caller = MakeCaller();
  GamedataValue::ads_show_count = 3;
  caller->Chance(3, AdChanceKinds::InterstitialOnly);
  // The counter drops as soon as the ad is shown and does not wait for the close.
  EXPECT_EQ(GamedataValue::ads_show_count, 1);
  Step(5);
  EXPECT_EQ(caller->actions, "");
  display().CloseShownInterstitials();
  Step(2);
  EXPECT_EQ(caller->actions, "afterInterstitial ");
  // An empty event shows that the caller's handler removed itself and nothing was left behind.
  EXPECT_TRUE(MobileAdsManager::Instance->get()->InterstitialClosed.empty());
}

TEST_F(AdChanceTest, TheVideoActionRunsWhateverTheResult) {
  StartGateway();
  Caller* caller = MakeCaller();
  for (VideoAdResult result : {VideoAdResult::Finished, VideoAdResult::Skipped, VideoAdResult::Failed}) {
    SCOPED_TRACE(static_cast<int>(result));
    video().placements()[VideoAds::kVideo].result = result;
    caller->actions.clear();
    GamedataValue::ads_show_count = 3;
    caller->Chance(3, AdChanceKinds::VideoOnly);
    // The flag is already set when Take returns, before any frame has run, so the end of the video
    // cannot come too early to be recognised.
    EXPECT_TRUE(caller->videoFlag);
    Step(2);
    EXPECT_EQ(caller->actions, "afterVideo ");
    EXPECT_FALSE(caller->videoFlag);
  }
}

}  // namespace
