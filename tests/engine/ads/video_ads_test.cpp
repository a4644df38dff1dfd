#include "engine/ads/video_ads.h"

#include "engine/core/game_object.h"
#include "tests/support/headless_test.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;

class Listener : public Behaviour, public VideoAdListener {
 public:
  Listener* removeOnFinish = nullptr;  // may be itself
  void OnVideoAdReady(const std::string& p) override { g_calls.push_back(name() + " ready " + p); }
  void OnVideoAdError(const std::string& m) override { g_calls.push_back(name() + " error " + m); }
  void OnVideoAdStarted(const std::string& p) override { g_calls.push_back(name() + " started " + p); }
  void OnVideoAdFinished(const std::string& p, VideoAdResult r) override {
    // The number is the result's enum value: the lists below expect 2 for a video that played
    // through and 0 for one that could not start.
    g_calls.push_back(name() + " finished " + p + " " + std::to_string(static_cast<int>(r)));
    // Runs after the entry is written, so a listener that removes itself still leaves its own
    // finished line.
    if (removeOnFinish) VideoAds::Current().RemoveListener(removeOnFinish);
  }
  void OnDestroy() override { VideoAds::Current().RemoveListener(this); }
};

class VideoAdsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_calls.clear();
  }
  VideoAds& sdk() { return VideoAds::Current(); }
  Listener* Make(const std::string& name) {
    Listener* l = GameObject::Create(name)->AddComponent<Listener>();
    sdk().AddListener(l);
    return l;
  }
};

TEST_F(VideoAdsTest, NothingIsReadyBeforeInitialisationOrWithoutAGameIdentifier) {
  EXPECT_FALSE(sdk().IsReady(VideoAds::kVideo));
  sdk().Initialize("");
  EXPECT_FALSE(sdk().isInitialized());
  EXPECT_TRUE(Logged(LogLevel::Error, "Video ads: initialisation without a game identifier"));
  sdk().Initialize("game");
  EXPECT_TRUE(sdk().isInitialized());
  EXPECT_TRUE(sdk().IsReady(VideoAds::kVideo));
  EXPECT_TRUE(sdk().IsReady(VideoAds::kRewardedVideo));
  EXPECT_FALSE(sdk().IsReady("banner"));
}

TEST_F(VideoAdsTest, APlacementBecomesReadyAfterItsDelayAndSaysSo) {
  sdk().placements()[VideoAds::kRewardedVideo].readyAfter = 2.0f;
  // With no value the placement does not become ready, so the one ready line comes from the
  // rewarded placement, between 1.9 and 2.1 seconds.
  sdk().placements()[VideoAds::kVideo].readyAfter.reset();
  Make("a");
  sdk().Initialize("game");
  Advance(1.9f);
  EXPECT_FALSE(sdk().IsReady(VideoAds::kRewardedVideo));
  Advance(0.2f);
  EXPECT_TRUE(sdk().IsReady(VideoAds::kRewardedVideo));
  EXPECT_FALSE(sdk().IsReady(VideoAds::kVideo));
  Step();
  EXPECT_EQ(g_calls, std::vector<std::string>{"a ready rewardedVideo"});
}

TEST_F(VideoAdsTest, EveryResultReachesEveryListenerOnTheMainThreadInTheStep) {
  sdk().Initialize("game");
  Make("a");
  Make("b");
  Step();
  g_calls.clear();
  sdk().Show(VideoAds::kRewardedVideo);
  EXPECT_TRUE(g_calls.empty());
  Step();
  // Started reaches both listeners before finished reaches either.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a started rewardedVideo", "b started rewardedVideo",
                                               "a finished rewardedVideo 2", "b finished rewardedVideo 2"}));
  EXPECT_TRUE(Logged(LogLevel::Info, "Video ads: show requested (rewardedVideo)"));
}

TEST_F(VideoAdsTest, AListenerRemovedDuringADeliveryDoesNotBreakIt) {
  sdk().Initialize("game");
  Listener* a = Make("a");
  Listener* b = Make("b");
  Make("c");
  Listener* d = Make("d");
  a->removeOnFinish = a;  // itself
  // b removes d during the finished round, before d's turn, so d hears started but not finished.
  // c, in between, is still called once: the removals do not shift the others.
  b->removeOnFinish = d;  // one still to come
  Step();
  g_calls.clear();
  sdk().Show(VideoAds::kVideo);
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a started video", "b started video", "c started video",
                                               "d started video", "a finished video 2", "b finished video 2",
                                               "c finished video 2"}));
  EXPECT_EQ(sdk().listenerCount(), 2u);
  g_calls.clear();
  // b asks again to remove d, which has already gone; that changes nothing for b and c.
  sdk().Show(VideoAds::kVideo);
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b started video", "c started video", "b finished video 2",
                                               "c finished video 2"}));
}

TEST_F(VideoAdsTest, AListenerAddedDuringADeliveryWaitsForTheNextCall) {
  sdk().Initialize("game");
  struct Adder : Listener {
    void OnVideoAdStarted(const std::string& p) override {
      Listener::OnVideoAdStarted(p);
      // The new listener joins during the started round, too late for that one but in time for
      // finished of the same video.
      if (!added) added = GameObject::Create("late")->AddComponent<Listener>();
      VideoAds::Current().AddListener(added);
    }
    Listener* added = nullptr;
  };
  Adder* adder = GameObject::Create("adder")->AddComponent<Adder>();
  sdk().AddListener(adder);
  Step();
  g_calls.clear();
  sdk().Show(VideoAds::kVideo);
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"adder started video", "adder finished video 2",
                                               "late finished video 2"}));
}

TEST_F(VideoAdsTest, ADestroyedListenerIsSkippedAndRemovesItself) {
  sdk().Initialize("game");
  Listener* a = Make("a");
  Make("b");
  sdk().AddListener(a);  // a second add keeps one registration
  EXPECT_EQ(sdk().listenerCount(), 2u);
  // Destroy takes effect in the step, where OnDestroy removes the registration: 2 listeners become
  // 1.
  Object::Destroy(a->gameObject());
  Step();
  EXPECT_EQ(sdk().listenerCount(), 1u);
  g_calls.clear();
  sdk().Show(VideoAds::kVideo);
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b started video", "b finished video 2"}));
}

TEST_F(VideoAdsTest, AShowThatCannotStartReportsAnErrorAndFails) {
  Make("a");
  sdk().Show(VideoAds::kVideo);  // not initialised
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a error Placement video is not ready", "a finished video 0"}));
  sdk().Initialize("game");
  // Five seconds keep the first video on screen while the second Show is refused. The refusal
  // reports an error and a failed result for its own placement, and the running video still
  // finishes normally.
  sdk().placements()[VideoAds::kVideo].duration = 5.0f;
  Step();
  g_calls.clear();
  sdk().Show(VideoAds::kVideo);
  sdk().Show(VideoAds::kRewardedVideo);
  Advance(5.1f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a started video", "a error A video is already showing",
                                               "a finished rewardedVideo 0", "a finished video 2"}));
}

struct ModeCase {
  const char* mode;
  bool ready;
  VideoAdResult result;
};

class VideoModeTest : public VideoAdsTest, public ::testing::WithParamInterface<ModeCase> {};

// In fail mode the placement is ready and yet the result is Failed; in none mode the Show cannot
// start, which also gives Failed. Checking readiness tells the two apart.
TEST_P(VideoModeTest, TheRunnersModeSetsReadinessAndResult) {
  const ModeCase& c = GetParam();
  ASSERT_TRUE(AdsStandIns::SetMode(c.mode));
  Make("a");
  sdk().Initialize("game");
  EXPECT_EQ(sdk().IsReady(VideoAds::kVideo), c.ready);
  EXPECT_EQ(sdk().IsReady(VideoAds::kRewardedVideo), c.ready);
  Step();
  g_calls.clear();
  sdk().Show(VideoAds::kRewardedVideo);
  Step();
  // Has to stop the test, as back() on an empty vector is undefined. Just the last entry is
  // compared, since a Show that cannot start puts an error before it where the others put a start.
  ASSERT_FALSE(g_calls.empty());
  EXPECT_EQ(g_calls.back(), "a finished rewardedVideo " + std::to_string(static_cast<int>(c.result)));
}

INSTANTIATE_TEST_SUITE_P(Modes, VideoModeTest,
                         ::testing::Values(ModeCase{"ready", true, VideoAdResult::Finished},
                                           ModeCase{"none", false, VideoAdResult::Failed},
                                           ModeCase{"skip", true, VideoAdResult::Skipped},
                                           ModeCase{"fail", true, VideoAdResult::Failed}),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
