/*
 * Drives the home screens' display through real scene loads and checks the buttons it shows, its
 * level, coin and experience readouts, and what its buttons do. A typical test enters a scene,
 * puts the static game state it depends on into place, presses a button or calls its handler, and
 * reads the active scene once the switch has settled. A room switch may first show an ad, decided
 * by a running counter, by which ads are ready and by a random draw, so the ad tests fix all of
 * these beforehand. Menu flags, the way back and the ad counter are static and outlive a scene
 * load.
 */
#include "core/audio_manager.h"
#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "core/scene_status_controller.h"
#include "engine/platform/screen.h"
#include "engine/prefs/player_prefs.h"
#include "engine/random/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "minigames/ui_panel_play_game.h"
#include "screens/ad_chance.h"
#include "screens/mobile_ads_manager.h"
#include "screens/screens_config.h"
#include "screens/ui_panel_level.h"
#include "screens/ui_panel_shop_button.h"
#include "tests/screens/home_screens_fixture.h"

#include <string>
#include <vector>

namespace {

class UIHUDTest : public HomeScreensTest {
 protected:
  std::string Scene() const { return SceneManager::GetActiveScene().name; }
  // Counts entries instead of asking whether one exists, so a test can take the number before a
  // step and compare it afterwards, even when the same warning was logged earlier.
  int Warnings(const std::string& text) const {
    int n = 0;
    for (const LogEntry& e : Debug::Entries()) n += e.level == LogLevel::Warning && e.text == text ? 1 : 0;
    return n;
  }
  // Warnings() compares the whole text, so this must match the logged message to the letter or the
  // count stays at zero.
  static constexpr const char* kVideoWarning = "The ad did not finish due to an error.";
};

// One row: the scene entered, the recorded way back and the open menus, then the expected
// visibility of the indoor, outdoor and mini-game buttons.
struct SceneButtonsCase {
  const char* scene;
  const char* lastScene;
  bool shopOpen;
  bool levelOpen;
  bool indoor, outdoor, game;
};

TEST_F(UIHUDTest, SceneButtonsFollowTheSceneTheWayBackAndTheOpenMenus) {
  // The two home scenes offer each other and the mini-games. A room offers only its way back: the
  // kitchen reached from OutDoorScene shows just the outdoor button, and with an empty way back it
  // shows none. An open shop or level panel hides all three, even in InDoorScene, where two would
  // otherwise show.
  const SceneButtonsCase cases[] = {
      {"InDoorScene", "", false, false, false, true, true},
      {"OutDoorScene", "", false, false, true, false, true},
      {"KitChenScene", "OutDoorScene", false, false, false, true, false},
      {"BedRoomScene", "InDoorScene", false, false, true, false, false},
      {"KitChenScene", "", false, false, false, false, false},
      {"InDoorScene", "", true, false, false, false, false},
      {"BedRoomScene", "OutDoorScene", false, true, false, false, false},
  };
  for (const SceneButtonsCase& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " back to '" + c.lastScene + "'" + (c.shopOpen ? " shop" : "") +
                 (c.levelOpen ? " level" : ""));
    GamedataValue::Last_Scene_Name = std::string(c.lastScene);
    Enter(c.scene);
    // The flags are written directly, without opening a panel, so the visibility check is called
    // by hand to apply them to the buttons.
    UIPanelShopButton::is_on = c.shopOpen;
    UIPanelLevel::is_on = c.levelOpen;
    hud()->CheckSceneButtonVisible();
    EXPECT_EQ(Shown(HudPart("_indoor")), c.indoor);
    EXPECT_EQ(Shown(HudPart("_outdoor")), c.outdoor);
    EXPECT_EQ(Shown(HudPart("_buttongame")), c.game);
    // The flags are static: left set, they would still be on when the next row loads its scene.
    UIPanelShopButton::is_on = false;
    UIPanelLevel::is_on = false;
  }
}

TEST_F(UIHUDTest, AtTheStartTheDisplayShowsTheProgressAndCanBeHidden) {
  Enter("InDoorScene");
  EXPECT_TRUE(UIHUD::is_on.get());
  EXPECT_TRUE(Shown(HudPart("current_level")));
  EXPECT_EQ(hud()->current_level->text(), "1");
  EXPECT_EQ(hud()->current_coin->text(), "200");
  EXPECT_EQ(hud()->pro_currentExp->fillAmount(), 0.0f);
  EXPECT_FALSE(Shown(HudPart("IsRecording")));

  // The change is relative: 200 - 25 = 175, and the label must follow without a reload.
  SceneStatusController::GetSingleton()->ChangeCurrentCoin(-25);
  EXPECT_EQ(hud()->current_coin->text(), "175");
  // The arguments are the current value and the maximum: 30 / 120 fills a quarter of the bar.
  hud()->ChangeCurrentProExp(30.0f, 120.0f);
  EXPECT_FLOAT_EQ(hud()->pro_currentExp->fillAmount(), 0.25f);
  hud()->ChangeCurrentProExp(30.0f, 0.0f);  // no maximum: an empty bar
  EXPECT_EQ(hud()->pro_currentExp->fillAmount(), 0.0f);

  UIHUD::Hide();
  EXPECT_FALSE(UIHUD::is_on.get());
  EXPECT_FALSE(Shown(HudPart("current_level")));
  // The outdoor button is the one to look for because InDoorScene is a scene that offers it;
  // Show() has to bring it back along with the rest.
  UIHUD::Show();
  EXPECT_TRUE(Shown(HudPart("_outdoor")));
}

// One press of the indoor button from the yard: what it showed, and the counter after it.
struct IndoorChanceCase {
  // Becomes the suffix of the generated test's name, so it must be unique in the list and free of
  // spaces and punctuation.
  const char* name;
  // The counter just before the press; countAfter is its value right after it, before the ad has
  // ended.
  int count;
  bool interstitialReady, videoReady;
  AdChanceShown shown;
  int countAfter;
};

// UIHUDTest already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class IndoorChanceTest : public UIHUDTest, public ::testing::WithParamInterface<IndoorChanceCase> {};

TEST_P(IndoorChanceTest, TheIndoorButtonShowsAnAdOnlyAtItsChance) {
  const IndoorChanceCase& c = GetParam();
  // Ad readiness is settled before the scene is entered, while the counter is set after the load,
  // right before the press that reads it.
  if (!c.interstitialReady) NoInterstitial();
  if (!c.videoReady) NoVideo(VideoAds::kVideo);
  Enter("OutDoorScene");
  GamedataValue::ads_show_count = c.count;
  Press(HudPart("_indoor"));
  // The counter and the show totals are read before Settle(), so the ad has to start with the
  // press itself. The totals are compared outright, not as differences, which relies on them
  // starting at zero in each test.
  EXPECT_EQ(GamedataValue::ads_show_count.get(), c.countAfter);
  EXPECT_EQ(DisplayAds::Current().stats().interstitialShows, c.shown == AdChanceShown::Interstitial ? 1 : 0);
  EXPECT_EQ(VideoAds::Current().stats().shows, c.shown == AdChanceShown::Video ? 1 : 0);
  Settle();  // the ad closes or finishes, and the switch follows
  EXPECT_EQ(Scene(), "InDoorScene");
  EXPECT_EQ(GameSaveManager::getCurrentSceneId(), 1);
}

// A press at 2 only counts up to 3, even with both ads ready. At 3 an ad is due, but with nothing
// ready the counter goes on to 4, so the chance stays open. Once an ad shows, from 3 or from 5,
// the counter restarts at 1.
INSTANTIATE_TEST_SUITE_P(Cases, IndoorChanceTest,
                         ::testing::Values(IndoorChanceCase{"BelowTheThreshold", 2, true, true, AdChanceShown::None, 3},
                                           IndoorChanceCase{"NothingReady", 3, false, false, AdChanceShown::None, 4},
                                           IndoorChanceCase{"OnlyTheInterstitial", 3, true, false,
                                                            AdChanceShown::Interstitial, 1},
                                           IndoorChanceCase{"OnlyTheVideo", 5, false, true, AdChanceShown::Video, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIHUDTest, WithBothKindsReadyEachDrawShowsItsKind) {
  Enter("OutDoorScene");
  // Index 0 counts the draws that chose the interstitial, index 1 those that chose the video.
  std::vector<int> seen(2, 0);
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    GamedataValue::ads_show_count = 3;
    // The draw is made here first to learn its outcome, then the same seed is set again so the
    // handler repeats it. This holds only while the handler's first draw after seeding is this
    // same Range(0, 2).
    Seed(seed);
    const bool videoFirst = Random::Range(0, 2) == 1;
    Seed(seed);
    // The show total keeps growing over the seeds, so each round compares against its own starting
    // value.
    const int videos = VideoAds::Current().stats().shows;
    hud()->OpenIndoorScene();
    EXPECT_EQ(VideoAds::Current().stats().shows - videos, videoFirst ? 1 : 0);
    EXPECT_EQ(hud()->SceneVideo, videoFirst);
    EXPECT_EQ(GamedataValue::ads_show_count.get(), 1);
    ++seen[videoFirst ? 1 : 0];
    Settle();
    ASSERT_EQ(Scene(), "InDoorScene");
    // Loads the yard directly because the outdoor button would take an ad chance of its own.
    ASSERT_TRUE(world().LoadSceneNow("OutDoorScene"));
    Step(3, kFrame);  // the next interstitial loads
  }
  // Without these, seeds that all drew the same kind would leave the other branch untested while
  // the test still passed.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

// Here the counter is due and only the interstitial is ready, yet the press just counts from 3 to
// 4 and switches. There is no Settle(): without an ad to wait for, the scene has changed by the
// time Press() returns.
TEST_F(UIHUDTest, TheYardButtonNeverShowsAnInterstitial) {
  NoVideo(VideoAds::kVideo);
  Enter("InDoorScene");
  GamedataValue::ads_show_count = 3;
  Press(HudPart("_outdoor"));
  EXPECT_EQ(DisplayAds::Current().stats().interstitialShows, 0);
  EXPECT_EQ(GamedataValue::ads_show_count.get(), 4);
  EXPECT_EQ(Scene(), "OutDoorScene");
  EXPECT_EQ(GameSaveManager::getCurrentSceneId(), 2);

  // With the video ready it shows that, and the switch waits for its end.
  VideoAds::Current().placements()[VideoAds::kVideo].readyAfter = 0.0f;
  // One second of video leaves time to see the old scene still active; the later advance of 1.1 s
  // runs just past its end.
  VideoAds::Current().placements()[VideoAds::kVideo].duration = 1.0f;
  ASSERT_TRUE(world().LoadSceneNow("InDoorScene"));
  Step(3, kFrame);
  GamedataValue::ads_show_count = 3;
  Press(HudPart("_outdoor"));
  EXPECT_TRUE(hud()->OutSceneVideo);
  EXPECT_EQ(Scene(), "InDoorScene");
  Advance(1.1f, kFrame);
  EXPECT_EQ(Scene(), "OutDoorScene");
  EXPECT_EQ(DisplayAds::Current().stats().interstitialShows, 0);
}

TEST_F(UIHUDTest, AFailedVideoStillSwitchesAndOtherCallersResultsChangeNothing) {
  NoInterstitial();
  // The result is set before the scene is entered, and with no interstitial ready the video is the
  // only ad the handler can show.
  VideoAds::Current().placements()[VideoAds::kVideo].result = VideoAdResult::Failed;
  Enter("OutDoorScene");
  GamedataValue::ads_show_count = 3;
  const int before = Warnings(kVideoWarning);
  hud()->OpenIndoorScene();
  Settle();
  EXPECT_EQ(Scene(), "InDoorScene");
  EXPECT_GT(Warnings(kVideoWarning), before);

  // A result for a video the display did not start: a failure is still logged, nothing moves.
  Step(3, kFrame);
  // The handler is called directly with no video started by this display, so a result meant for
  // someone else must not switch the scene. Of the three results only Failed adds a warning.
  for (VideoAdResult result : {VideoAdResult::Finished, VideoAdResult::Skipped, VideoAdResult::Failed}) {
    const int warnings = Warnings(kVideoWarning);
    hud()->OnVideoAdFinished(VideoAds::kVideo, result);
    Settle();
    EXPECT_EQ(Scene(), "InDoorScene");
    EXPECT_EQ(Warnings(kVideoWarning) - warnings, result == VideoAdResult::Failed ? 1 : 0);
  }
}

TEST_F(UIHUDTest, TheDeveloperPageOpensOrLogsTheErrorAlone) {
  Enter("InDoorScene");
  Press(HudPart("ButtonMore"));
  EXPECT_EQ(Application::lastOpenedURL(), ScreensConfig::Load().developerPageUrl);
  EXPECT_FALSE(Application::lastOpenedURL().empty());

  Application::SetOpenURLFails(true);
  // Comparing the size with before + 1 proves that the failure logs exactly one entry, not just
  // that the expected text is among several.
  const std::size_t before = Debug::Entries().size();
  hud()->ButtonMore();
  ASSERT_EQ(Debug::Entries().size(), before + 1);
  EXPECT_EQ(Debug::Entries().back().text, "==========Error============");
  EXPECT_EQ(Scene(), "InDoorScene");
}

TEST_F(UIHUDTest, TheSoundSwitchTurnsBothOffAndOnAndShowsTheMutedIcon) {
  // Both switches are stored as on before the scene loads, so the first press is sure to turn them
  // off. The -1 defaults below tell a stored 0 from a value that was never written.
  GameSaveManager::SaveIsSound(true);
  GameSaveManager::SaveIsMusic(true);
  Enter("InDoorScene");
  Press(HudPart("ChangeIsRecording"));
  EXPECT_EQ(PlayerPrefs::GetInt("IsSound", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("IsMusic", -1), 0);
  EXPECT_EQ(AudioManager::GetSFXVolume(), 0.0f);
  EXPECT_EQ(AudioManager::GetMusicVolume(), 0.0f);
  EXPECT_TRUE(Shown(HudPart("IsRecording")));

  ASSERT_TRUE(world().LoadSceneNow("OutDoorScene"));  // a new display reads the stored switch
  Step(2, kFrame);
  EXPECT_TRUE(Shown(HudPart("IsRecording")));
  Press(HudPart("ChangeIsRecording"));
  EXPECT_TRUE(GameSaveManager::GetIsSound());
  EXPECT_TRUE(GameSaveManager::GetIsMusic());
  EXPECT_EQ(AudioManager::GetSFXVolume(), 1.0f);
  EXPECT_FALSE(Shown(HudPart("IsRecording")));
}

// A home scene records itself as the way back, so InDoorScene replaces OutDoorScene. A room keeps
// the way back it already had, since returning from the mini-games is tracked separately in
// LittleGame_LastScene.
TEST_F(UIHUDTest, TheMiniGameButtonRecordsTheWayBack) {
  struct Case {
    const char* scene;
    const char* lastBefore;
    const char* lastAfter;
  } cases[] = {
      {"KitChenScene", "OutDoorScene", "OutDoorScene"},
      {"InDoorScene", "OutDoorScene", "InDoorScene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    GamedataValue::Last_Scene_Name = std::string(c.lastBefore);
    Enter(c.scene);
    // Clears the stored time so that the value read below must come from this row's press.
    GameSaveManager::SaveExitTime("");
    hud()->OpenGameEarnPanel();
    Settle();
    EXPECT_EQ(UIPanelPlayGame::LittleGame_LastScene.get(), c.scene);
    EXPECT_EQ(GamedataValue::Last_Scene_Name.get(), c.lastAfter);
    // The part after the dash is 86400 + 12 * 3600 = 129600, a full day plus noon, so the
    // expectation depends on the test clock standing at that moment.
    EXPECT_EQ(GameSaveManager::getExitTime(), "1-129600") << "1 January, 12:00:00";
    EXPECT_EQ(Scene(), "SelectLittleGameScene");
  }
}

TEST_F(UIHUDTest, TheCameraOverlayButtonSaysTheSceneIsNotAvailableAndStays) {
  Enter("InDoorScene");
  const std::string overlay = ScreensConfig::Load().cameraOverlayScene;
  ASSERT_FALSE(overlay.empty());
  Press(HudPart("OpenAR"));
  EXPECT_TRUE(Logged(LogLevel::Warning, "UIHUD: the camera-overlay scene '" + overlay + "' is not available"));
  EXPECT_EQ(Scene(), "InDoorScene");

  // Registering a builder under the configured name is all it takes to make the scene available,
  // so the same handler now switches instead of warning.
  SceneManager::Register(overlay, [] { GameObject::Create("Overlay"); });
  hud()->OpenAR();
  Settle();
  EXPECT_EQ(Scene(), overlay);
}

}  // namespace
