#include "engine/ads/ads_stand_ins.h"

#include "engine/ads/analytics_service.h"
#include "engine/ads/display_ads.h"
#include "engine/ads/display_interstitial.h"
#include "engine/ads/video_ads.h"
#include "tests/support/headless_test.h"

namespace {

class AdsStandInsTest : public HeadlessTest {};

TEST_F(AdsStandInsTest, AnUnknownModeIsRefusedAndChangesNothing) {
  // Starts from none and not from the default, so that a refused word that fell back to ready
  // would show. Matching is exact: capitals or a trailing space are enough for a refusal.
  ASSERT_TRUE(AdsStandIns::SetMode("none"));
  for (const char* bad : {"", "READY", "ready ", "full", "skipped"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(AdsStandIns::SetMode(bad));
    EXPECT_EQ(AdsStandIns::mode(), AdsMode::None);
  }
  EXPECT_TRUE(Logged(LogLevel::Error, "Ads: unknown mode \"full\" (ready, none, skip or fail)"));
}

TEST_F(AdsStandInsTest, ReadyIsTheModeOfEveryFreshRun) {
  ASSERT_TRUE(AdsStandIns::SetMode("fail"));
  ResetProcessState();
  EXPECT_EQ(AdsStandIns::mode(), AdsMode::Ready);
}

struct FillCase {
  const char* mode;
  bool fills;
};

class DisplayModeTest : public AdsStandInsTest, public ::testing::WithParamInterface<FillCase> {};

// A display load still fills in fail mode; that mode shows in the result of a video instead.
TEST_P(DisplayModeTest, OnlyNoneKeepsDisplayAdsFromFilling) {
  const FillCase& c = GetParam();
  ASSERT_TRUE(AdsStandIns::SetMode(c.mode));
  auto ad = DisplayInterstitial::Create("unit");
  ad->LoadAd(DisplayAdRequest{});
  Advance(5.0f);
  EXPECT_EQ(ad->IsLoaded(), c.fills);
}

INSTANTIATE_TEST_SUITE_P(Modes, DisplayModeTest,
                         ::testing::Values(FillCase{"ready", true}, FillCase{"none", false},
                                           FillCase{"skip", true}, FillCase{"fail", true}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(AdsStandInsTest, SettingTheModeRetunesStandInsAlreadyInUse) {
  auto ad = DisplayInterstitial::Create("unit");
  VideoAds::Current().Initialize("game");
  ASSERT_TRUE(VideoAds::Current().IsReady(VideoAds::kVideo));
  ASSERT_TRUE(AdsStandIns::SetMode("none"));
  ad->LoadAd(DisplayAdRequest{});
  Step();
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_FALSE(VideoAds::Current().IsReady(VideoAds::kVideo));
}

TEST_F(AdsStandInsTest, AnalyticsStartsOneSessionWithThisPlatformsKey) {
  AnalyticsService& analytics = AnalyticsService::Current();
  analytics.SetLogLevel(AnalyticsLogLevel::Verbose);
  EXPECT_EQ(analytics.logLevel(), AnalyticsLogLevel::Verbose);
  analytics.StartSession("ios-key", "");
  EXPECT_FALSE(analytics.sessionStarted());
  EXPECT_TRUE(Logged(LogLevel::Error, "Analytics: no key for this platform; no session"));
  analytics.StartSession("ios-key", "android-key");  // headless runs stand for the phone
  EXPECT_TRUE(analytics.sessionStarted());
  EXPECT_EQ(analytics.sessionKey(), "android-key");
  // A second start does not replace the running session's key.
  analytics.StartSession("ios-key", "other-key");
  EXPECT_EQ(analytics.sessionKey(), "android-key");
  // Neither the accepted keys nor the refused ones may appear in the log text.
  for (const LogEntry& e : Debug::Entries()) EXPECT_EQ(e.text.find("-key"), std::string::npos) << e.text;
}

}  // namespace
