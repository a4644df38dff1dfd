/*
 * Closes three full panels in the same way and checks when closing leads to an ad, and when the
 * panel then goes away. A shared counter decides: below 2 the panel closes at once, and from 2 on
 * a ready interstitial or video keeps it open until the ad ends. A table of functions hides the
 * differences between the panels, so one test body serves them all. Ad readiness has to be set
 * before the gateway starts, since the gateway requests its ads in its first frames. The last
 * tests cover the reward text of the level-up panel.
 */
#include "tests/screens/ads_fixture.h"

#include "core/audio_manager.h"
#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/widgets/ui_button.h"
#include "screens/ui_panel_earn_money.h"
#include "screens/ui_panel_how_to_play.h"
#include "screens/ui_panel_top_ads.h"
#include "screens/ui_panel_upgrade.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// One of the full panels whose closing is an ad chance, reached the way the game reaches it.
struct PanelKind {
  // Part of the generated test name, so it may hold letters, digits and underscores but no spaces.
  const char* name;
  const char* prefab;
  std::function<void()> show;
  std::function<void()> close;  // its close button
  std::function<bool()> isOn;
  // True while the panel waits for a video it asked for itself. The panels use different field
  // names for this, which the table evens out.
  std::function<bool()> videoFlag;
};

// The position matters: the suites below pick panels by 0, 1 and 2, and the reward test takes
// entry 0 as the level-up panel. The functions look up the instance when called, because each test
// creates its own panel.
const PanelKind kPanels[] = {
    {"Upgrade", "UIPanelUpgrade", [] { UIPanelUpgrade::Show(); },
     [] { UIPanelUpgrade::instance->get()->ButtonClose(); }, [] { return bool(UIPanelUpgrade::is_on); },
     [] { return UIPanelUpgrade::instance->get()->SceneVideo; }},
    {"HowToPlay", "UIPanelHowToPlay", [] { UIPanelHowToPlay::Show(); },
     [] { UIPanelHowToPlay::instance->get()->ButtonClose(); }, [] { return bool(UIPanelHowToPlay::is_on); },
     [] { return UIPanelHowToPlay::instance->get()->ShowAdsVideo; }},
    {"EarnMoney", "UIPanelEarnMoney", [] { UIPanelEarnMoney::Show(); },
     [] { UIPanelEarnMoney::instance->get()->ClosePanel(); }, [] { return bool(UIPanelEarnMoney::is_on); },
     [] { return UIPanelEarnMoney::instance->get()->ShowAdsVideo; }},
};

class ClosingPanelsTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    // The reward is the third column. Rows count from 0, so row 4 gives 65.
    Resources::Register("table_level_exp", "MaxExp,Exp,reward\n0,0,0\n100,50,40\n110,55,45\n130,60,50\n150,70,65\n");
  }
  // The switch alone, without its placeholder.
  void MakeBannerSwitch() { GameObject::Create("UIPanelTopAds")->AddComponent<UIPanelTopAds>(); }
  GameObject* Make(const PanelKind& p) {
    GameObject* go = Instantiate(Prefab(p.prefab));
    Step();  // registers as a video listener
    return go;
  }
  // Which ads may be shown: no interstitial ever loads and no video is ever ready unless asked.
  void Ready(bool interstitial, bool videoReady) {
    if (!interstitial) display().settings().interstitial.outcome = AdLoadOutcome::Never;
    if (!videoReady) video().placements()[VideoAds::kVideo].readyAfter.reset();
  }
};

// Without an ad the counter goes up by one, and with one it restarts at 1. So 2 with nothing ready
// becomes 3 and the next closing can try again, while 2 or 6 with an ad both become 1.
struct CloseCase {
  const char* name;
  int count;
  bool interstitial, videoReady;
  bool openAfterClose;  // an ad is on screen
  int countAfter;
};

class ClosingTableTest : public ClosingPanelsTest,
                         public ::testing::WithParamInterface<std::tuple<int, CloseCase>> {};

// Runs 18 times, three panels by six cases. The closing is checked twice: right after the button,
// when a shown ad still holds the panel open, and again once the ad has ended.
TEST_P(ClosingTableTest, TheCounterAndTheReadinessDecideTheClosing) {
  const PanelKind& p = kPanels[std::get<0>(GetParam())];
  const CloseCase& c = std::get<1>(GetParam());
  Ready(c.interstitial, c.videoReady);
  // With no closing time a shown interstitial stays up until the test ends it, so the panel can be
  // seen waiting.
  display().settings().interstitialClosesAfter.reset();
  StartGateway();
  Make(p);
  p.show();
  ASSERT_TRUE(p.isOn());
  GamedataValue::ads_show_count = c.count;
  p.close();
  EXPECT_EQ(p.isOn(), c.openAfterClose);
  EXPECT_EQ(GamedataValue::ads_show_count, c.countAfter);
  // Whatever was shown ends: the panel is closed then.
  display().CloseShownInterstitials();
  Step(3);
  EXPECT_FALSE(p.isOn());
  EXPECT_FALSE(p.videoFlag());
}

INSTANTIATE_TEST_SUITE_P(
    HomeScreens, ClosingTableTest,
    ::testing::Combine(::testing::Values(0, 1, 2),
                       ::testing::Values(CloseCase{"Zero", 0, true, true, false, 1},
                                         CloseCase{"One", 1, true, true, false, 2},
                                         CloseCase{"TwoNothingReady", 2, false, false, false, 3},
                                         CloseCase{"TwoInterstitial", 2, true, false, true, 1},
                                         CloseCase{"TwoVideo", 2, false, true, true, 1},
                                         CloseCase{"AboveTwo", 6, true, true, true, 1})),
    [](const auto& info) {
      return std::string(kPanels[std::get<0>(info.param)].name) + std::get<1>(info.param).name;
    });

class EachPanelTest : public ClosingPanelsTest, public ::testing::WithParamInterface<int> {
 protected:
  const PanelKind& p() const { return kPanels[GetParam()]; }
};

TEST_P(EachPanelTest, AVideoKeepsThePanelOpenUntilAnyResult) {
  Ready(false, true);
  StartGateway();
  Make(p());
  for (VideoAdResult result : {VideoAdResult::Finished, VideoAdResult::Skipped, VideoAdResult::Failed}) {
    SCOPED_TRACE(static_cast<int>(result));
    // The log is not cleared between results, so failures are counted from here.
    const int failures = LogCount("The ad did not finish due to an error.");
    video().placements()[VideoAds::kVideo].result = result;
    p().show();
    // Needed in every round: the ad before has put the counter back to 1, and a close at 1 would
    // show none.
    GamedataValue::ads_show_count = 2;
    p().close();
    EXPECT_TRUE(p().isOn());
    EXPECT_TRUE(p().videoFlag());
    Step(3);
    EXPECT_FALSE(p().isOn());
    EXPECT_FALSE(p().videoFlag());
    // The gateway logs a failure too, as a listener of its own.
    EXPECT_EQ(LogCount("The ad did not finish due to an error.") - failures,
              result == VideoAdResult::Failed ? 2 : 0);
  }
}

TEST_P(EachPanelTest, AnInterstitialKeepsThePanelOpenUntilItClosesAndItsHandlerRunsOnce) {
  Ready(true, false);
  display().settings().interstitialClosesAfter.reset();
  StartGateway();
  Make(p());
  p().show();
  GamedataValue::ads_show_count = 2;
  p().close();
  // Ten frames without a change show that the panel waits for the ad's end and not for time to
  // pass.
  Step(10);
  EXPECT_TRUE(p().isOn());
  display().CloseShownInterstitials();
  Step(2);
  EXPECT_FALSE(p().isOn());
  EXPECT_TRUE(MobileAdsManager::Instance->get()->InterstitialClosed.empty());
  // Opened again and closed with no ad: a later interstitial's close does not reach it.
  p().show();
  // The ad above left the counter at 1, so this close shows no ad and must leave no handler
  // behind.
  p().close();
  ASSERT_FALSE(p().isOn());
  p().show();
  // Raised by hand, as a later interstitial's end would do. A leftover handler would close the
  // panel that has just been reopened.
  MobileAdsManager::Instance->get()->InterstitialClosed.Invoke();
  EXPECT_TRUE(p().isOn());
}

TEST_P(EachPanelTest, AnotherListenersVideoChangesNothing) {
  StartGateway();
  Make(p());
  p().show();
  VideoAds::Current().Show(VideoAds::kVideo);  // someone else's
  Step(3);
  EXPECT_TRUE(p().isOn());
  EXPECT_FALSE(p().videoFlag());
}

TEST_P(EachPanelTest, TheBannerHidesUnderThePanelAndReturnsAtItsClosing) {
  StartGateway();
  MakeBannerSwitch();
  MobileAdsManager* ads = MobileAdsManager::Instance->get();
  ads->ShowBannerAds(BannerAnchor::UpperCenter);
  Make(p());
  p().show();
  EXPECT_FALSE(ads->IsUpperBanner);
  // At 0 no ad comes in between, so the panel closes and the banner returns within the same call.
  GamedataValue::ads_show_count = 0;
  p().close();
  EXPECT_TRUE(ads->IsUpperBanner);
}

TEST_P(EachPanelTest, WithoutItsRootShowAndCloseDoNothing) {
  GameObject* go = Make(p());
  // Takes away the part that is shown and hidden, while the panel component stays. A close that
  // got past its check would raise the counter from 0 to 1.
  Object::DestroyImmediate(go->transform()->Find("_game_obj")->gameObject());
  GamedataValue::ads_show_count = 0;
  p().show();
  EXPECT_FALSE(p().isOn());
  p().close();
  EXPECT_EQ(GamedataValue::ads_show_count, 0);
}

INSTANTIATE_TEST_SUITE_P(HomeScreens, EachPanelTest, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return std::string(kPanels[info.param].name); });

struct RewardCase {
  const char* name;
  // The reward comes from the row of the level left, one less than this: 5 reads row 4 and gives
  // "+65", 2 reads row 1 and gives "+40". Level 6 would need row 5, which the table lacks, and
  // gives "+0", as does row 0 for level 1.
  int level;  // already raised by the level-up
  std::string coin;
};

class UpgradeRewardTest : public ClosingPanelsTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(UpgradeRewardTest, ThePanelShowsTheRewardOfTheLevelLeftTheLevelAndTheNameOnceWithTheBannerHidden) {
  const RewardCase& c = GetParam();
  Instantiate(Prefab("AudioManager"));
  MobileAdsManager* ads = StartGateway();
  MakeBannerSwitch();
  // Turned on first, so that finding it off at the end is the panel's doing.
  ads->ShowBannerAds(BannerAnchor::UpperCenter);
  // Level and name are saved before the panel opens, since they are what its labels show.
  GameSaveManager::SaveCurrentLevel(c.level);
  GameSaveManager::SavePlayerName("Miso");
  GameObject* go = Make(kPanels[0]);
  UIPanelUpgrade* panel = UIPanelUpgrade::instance->get();
  AudioSource* sound = AudioManager::instance->get()->soundSource.get();
  const int shotsBefore = sound->oneShotCount();
  UIPanelUpgrade::Show();
  // Several frames pass so that an effect or sound started again in each frame would push the
  // counts below above 1.
  Step(5);
  auto label = [&](const char* name) { return go->transform()->Find(name)->gameObject()->GetComponent<UILabel>()->text(); };
  EXPECT_EQ(label("_game_obj/get_coin"), c.coin);
  EXPECT_EQ(label("_game_obj/level"), std::to_string(c.level));
  EXPECT_EQ(label("_game_obj/Player_name"), "Miso");
  EXPECT_EQ(panel->_upgrade_effect->playCount(), 1);
  EXPECT_EQ(sound->oneShotCount() - shotsBefore, 1);
  EXPECT_EQ(sound->lastOneShot(), panel->upgrade->name());
  EXPECT_FALSE(ads->IsUpperBanner);
}

INSTANTIATE_TEST_SUITE_P(HomeScreens, UpgradeRewardTest,
                         ::testing::Values(RewardCase{"FourToFive", 5, "+65"}, RewardCase{"OneToTwo", 2, "+40"},
                                           RewardCase{"PastTheTable", 6, "+0"}, RewardCase{"Level1", 1, "+0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
