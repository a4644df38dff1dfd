/*
 * Drives the player's level, experience, coins and current scene through a headless world and
 * compares the live objects, the PlayerPrefs store and the calls logged by recording screens.
 * GameData holds and stores the values; SceneStatusController applies changes to it, pays
 * level-ups and refreshes the screens. Both load as the prefab is instantiated, so a test fills
 * the store and the level table first, then calls MakeProgress, then MakeScreens if it checks
 * refreshes. The object persists and the singletons are static, so a second start within one test
 * must clear both.
 */
#include "core/game_data.h"

#include "content/prefabs/prefabs.h"
#include "core/game_save_manager.h"
#include "core/scene_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/platform/screen.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "tests/core/content_root_guard.h"
#include "tests/core/progress_recorders.h"
#include "tests/support/headless_test.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

using GameDataSpace::GameData;
using Status = SceneStatusController::EnumSceneStatus;
using Calls = std::vector<std::string>;

// Levels 1 to 3 complete at 100, 150 and 200; level 3 is the top, as the table has no level 4.
constexpr const char* kLevels = "MaxExp,Exp,reward\n0,0,0\n100,50,40\n150,60,55\n200,70,66\n";

class ProgressTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterPrefabs();
    ScreenCalls().clear();
    Resources::Register("table_level_exp", kLevels);
  }

  // The persistent object of the first scene.
  void MakeProgress() {
    GameObject* go = Instantiate(Prefab("GameData"));
    data = go->GetComponent<GameData>();
    progress = go->GetComponent<SceneStatusController>();
  }
  void MakeScreens() {
    GameObject* ui = GameObject::Create("UI");
    ui->AddComponent<RecordingLevelPanel>();
    ui->AddComponent<RecordingHud>();
    ui->AddComponent<RecordingShopMenu>();
    ui->AddComponent<RecordingUpgrade>();
  }
  // A relaunch: the objects and the run's statics go, the store stays.
  void Relaunch() {
    // The old object goes before the statics are reset, so the new pair meets neither an earlier
    // copy nor its singletons. Both members dangle until MakeProgress sets them again.
    Object::DestroyImmediate(data->gameObject());
    StaticRegistry::ResetAll();
    ScreenCalls().clear();
    MakeProgress();
  }

  GameData* data = nullptr;
  SceneStatusController* progress = nullptr;
};

TEST_F(ProgressTest, AFirstLaunchLoadsTheDefaultsAndWritesThemBack) {
  MakeProgress();
  EXPECT_EQ(data->GetCurrentLevel(), 1);
  EXPECT_EQ(data->GetCurrentCoin(), 200);
  EXPECT_EQ(data->GetCurrentExp(), 0.0f);
  EXPECT_EQ(data->getMaxExp(), 100.0f);
  EXPECT_EQ(data->GetCurrentSceneId(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentSceneId", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 200);
  EXPECT_FALSE(PlayerPrefs::HasKey("CurrentExp"));  // read, not written back
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
  EXPECT_EQ(GameData::GetSingleton(), data);
  EXPECT_EQ(SceneStatusController::GetSingleton(), progress);
  EXPECT_TRUE(data->gameObject()->persistent());
}

TEST_F(ProgressTest, TheStartingSceneFollowsTheStoredId) {
  // 1 is indoor and 2 outdoor; 0, the first-launch value, and 7, which names no scene, fall back
  // to indoor.
  for (const auto& [stored, scene] : std::vector<std::pair<int, Status>>{
           {0, Status::Scene_Indoor}, {1, Status::Scene_Indoor}, {2, Status::Scene_Outdoor}, {7, Status::Scene_Indoor}}) {
    PlayerPrefs::SetInt("CurrentSceneId", stored);
    // Each round is a fresh launch: the statics are reset before the object is made, and the
    // persistent object is destroyed at the end so that the next round does not meet it.
    StaticRegistry::ResetAll();
    MakeProgress();
    Step();
    EXPECT_EQ(progress->_CurrentScene, scene) << stored;
    EXPECT_EQ(progress->getEnumStatus(stored), scene) << stored;
    Object::DestroyImmediate(data->gameObject());
  }
}

TEST_F(ProgressTest, AGainPastTheLevelCarriesTheSurplusAndPaysTheOldLevel) {
  PlayerPrefs::SetFloat("CurrentExp", 90.0f);
  MakeProgress();
  MakeScreens();
  // 90 + 250 = 340 passes level 1's 100, so 240 is carried into level 2. One call climbs one level
  // at most, even though 240 is also above level 2's 150.
  progress->ChangeCurrentExp(250.0f);
  EXPECT_EQ(data->GetCurrentExp(), 240.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("CurrentExp"), 240.0f);
  EXPECT_EQ(data->GetCurrentLevel(), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 2);
  EXPECT_EQ(data->getMaxExp(), 150.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 240);  // level 1's reward of 40
  // The experience comes last, after the level, the coins and the upgrade screen, so the bars are
  // drawn once, against the new maximum of 150 and not the old 100.
  EXPECT_EQ(ScreenCalls(), (Calls{"panel level 2", "hud level 2", "shop coin 240", "hud coin 240", "upgrade shown",
                                  "panel exp 240/150", "hud exp 240/150"}));

  // 240 still reaches 150: the next level waits for the next call, even one of 0.
  ScreenCalls().clear();
  // 240 - 150 leaves 90, and level 2's reward of 55 takes the coins from 240 to 295.
  progress->ChangeCurrentExp(0.0f);
  EXPECT_EQ(data->GetCurrentLevel(), 3);
  EXPECT_EQ(data->GetCurrentExp(), 90.0f);
  EXPECT_EQ(data->GetCurrentCoin(), 295);
  EXPECT_EQ(ScreenCalls(), (Calls{"panel level 3", "hud level 3", "shop coin 295", "hud coin 295", "upgrade shown",
                                  "panel exp 90/200", "hud exp 90/200"}));
}

TEST_F(ProgressTest, ANegativeGainChangesAndRefreshesNothing) {
  PlayerPrefs::SetFloat("CurrentExp", 99.0f);
  MakeProgress();
  MakeScreens();
  // NAN needs its own case: it compares false with everything, so a plain check for gain < 0 would
  // let it through and turn the total into NAN.
  for (const float gain : {-1.0f, -0.001f, -INFINITY, NAN}) {
    progress->ChangeCurrentExp(gain);
    EXPECT_EQ(data->GetCurrentExp(), 99.0f) << gain;
  }
  EXPECT_TRUE(ScreenCalls().empty());
  EXPECT_EQ(PlayerPrefs::GetFloat("CurrentExp"), 99.0f);

  progress->ChangeCurrentExp(0.0f);  // a refresh only
  EXPECT_EQ(ScreenCalls(), (Calls{"panel exp 99/100", "hud exp 99/100"}));
}

TEST_F(ProgressTest, AtTheTopOfTheTableThePlayerKeepsGathering) {
  PlayerPrefs::SetInt("CurrentLevel", 3);
  PlayerPrefs::SetFloat("CurrentExp", 150.0f);
  MakeProgress();
  MakeScreens();
  // 150 + 500 = 650 is well past level 3's 200, but a level-up needs a row for the next level.
  // Without one the total is kept whole and no reward is paid.
  progress->ChangeCurrentExp(500.0f);
  EXPECT_EQ(data->GetCurrentLevel(), 3);
  EXPECT_EQ(data->GetCurrentExp(), 650.0f);
  EXPECT_EQ(data->getMaxExp(), 200.0f);
  EXPECT_EQ(data->GetCurrentCoin(), 200);
  EXPECT_EQ(ScreenCalls(), (Calls{"panel exp 650/200", "hud exp 650/200"}));  // a full bar
}

struct LimitCase {
  const char* what;
  const char* table;  // nullptr: no table at all
  int storedLevel;
};

// A gain of 1000 is above every maximum in these tables, so it is not a shortfall that holds the
// level. Without a check for a positive maximum, 0 or -5 would count as reached at once and a
// reward would be paid.
TEST_F(ProgressTest, NoLevelUpWithoutATableEntryOrWithANonPositiveMaximum) {
  const std::vector<LimitCase> cases = {
      {"a stored level beyond the table", kLevels, 9},
      {"a level that needs 0", "MaxExp,Exp,reward\n0,0,0\n0,50,40\n150,60,55\n", 1},
      {"a level that needs less than 0", "MaxExp,Exp,reward\n0,0,0\n-5,50,40\n150,60,55\n", 1},
      {"no level table", nullptr, 1},
      {"a malformed level table", "MaxExp,Exp,reward\n0,0,0\nlots,50,40\n", 1},
  };
  NoContentFiles noFiles;
  for (const LimitCase& c : cases) {
    // The case before left 1000 experience and its own level in the store, while the checks count
    // on starting from 0 experience and 200 coins.
    PlayerPrefs::DeleteAll();
    StaticRegistry::ResetAll();
    if (c.table) Resources::Register("table_level_exp", c.table);
    else Resources::Unregister("table_level_exp");
    PlayerPrefs::SetInt("CurrentLevel", c.storedLevel);
    MakeProgress();
    progress->ChangeCurrentExp(1000.0f);
    EXPECT_EQ(data->GetCurrentLevel(), c.storedLevel) << c.what;
    EXPECT_EQ(data->GetCurrentExp(), 1000.0f) << c.what;
    EXPECT_EQ(data->GetCurrentCoin(), 200) << c.what;
    Object::DestroyImmediate(data->gameObject());
  }
}

TEST_F(ProgressTest, ARewardMissingFromTheTableCountsAsZero) {
  // Rows without a reward cell make the reward list unreadable; "MaxExp" still reads.
  Resources::Register("table_level_exp", "MaxExp,Exp,reward\n0,0,0\n100,50\n150,60\n200,70\n");
  MakeProgress();
  MakeScreens();
  // Row 0 does have a reward cell, yet the list is empty: the missing cells lose the whole column,
  // not just their own rows.
  EXPECT_TRUE(progress->levelreward.empty());
  // Reaching the maximum exactly is enough: 100 - 100 leaves 0 at level 2.
  progress->ChangeCurrentExp(100.0f);
  EXPECT_EQ(data->GetCurrentLevel(), 2);
  EXPECT_EQ(data->GetCurrentCoin(), 200);
  EXPECT_EQ(ScreenCalls(), (Calls{"panel level 2", "hud level 2", "shop coin 200", "hud coin 200", "upgrade shown",
                                  "panel exp 0/150", "hud exp 0/150"}));
}

TEST_F(ProgressTest, CoinChangesAreStoredWithoutABound) {
  struct CoinCase {
    int start;
    int change;
    int total;
  };
  // The controller lets the total go below zero, as 30 - 50 = -20 shows. At the ends of int it
  // stops instead of overflowing: INT_MAX - 1 plus 5 gives INT_MAX.
  const std::vector<CoinCase> cases = {{30, -50, -20}, {200, 0, 200}, {-20, 25, 5}, {INT_MAX - 1, 5, INT_MAX},
                                       {INT_MIN + 1, -5, INT_MIN}};
  MakeProgress();
  MakeScreens();
  for (const CoinCase& c : cases) {
    data->SetCurrentCoin(c.start);
    ScreenCalls().clear();
    progress->ChangeCurrentCoin(c.change);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), c.total) << c.start << c.change;
    EXPECT_EQ(progress->GetCurrentCoin(), c.total);
    const std::string shown = std::to_string(c.total);
    EXPECT_EQ(ScreenCalls(), (Calls{"shop coin " + shown, "hud coin " + shown}));
  }
}

TEST_F(ProgressTest, ACoinChangeInASceneWithoutScreensIsStillStored) {
  MakeProgress();
  MakeScreens();
  // MakeScreens puts the four screens on one object, so destroying the HUD's object removes them
  // together.
  Object::DestroyImmediate(UIHUD::instance.get().get()->gameObject());  // the screens went with their scene
  progress->ChangeCurrentCoin(50);
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 250);
  EXPECT_TRUE(ScreenCalls().empty());
}

TEST_F(ProgressTest, GameDataHoldsTheLevelAtOneAndTheCoinsOfItsOwnChangeAtZero) {
  MakeProgress();
  // 0 and -3 are raised to 1, but the level table sets no upper limit here: 30 is kept though the
  // table ends at 3.
  for (const auto& [given, stored] : std::vector<std::pair<int, int>>{{0, 1}, {-3, 1}, {1, 1}, {2, 2}, {30, 30}}) {
    data->SetCurrentLevel(given);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), stored) << given;
  }
  data->SetCurrentCoin(30);
  // 30 - 50 stops at 0 here, where the controller's change of the same size would store -20.
  data->ChangeCurrentCoin(-50);
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 0);
  data->ChangeCurrentExp(-4.0f);
  data->ChangeCurrentExp(0.0f);
  EXPECT_FALSE(PlayerPrefs::HasKey("CurrentExp"));
}

TEST_F(ProgressTest, ALaterCopyRemovesOnlyItsOwnComponent) {
  MakeProgress();
  progress->ChangeCurrentCoin(300);
  GameObject* later = Instantiate(Prefab("GameData"));
  Handle<GameData> copyData = later->GetComponent<GameData>();
  Handle<SceneStatusController> copyProgress = later->GetComponent<SceneStatusController>();
  Step();
  EXPECT_FALSE(copyData.alive());
  EXPECT_FALSE(copyProgress.alive());
  // The object itself survives, empty: a later copy takes away its component and not the object
  // that carries it.
  EXPECT_FALSE(later->markedForDestroy());
  EXPECT_EQ(later->components().size(), 0u);
  EXPECT_EQ(GameData::GetSingleton(), data);
  EXPECT_EQ(SceneStatusController::GetSingleton(), progress);
  EXPECT_EQ(data->GetCurrentCoin(), 500);
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 500);
}

// Filled in by the scene builders below. It is global because they stay registered after the test
// and must not refer to its locals.
int idSeenByTheNewScene = -1;

TEST_F(ProgressTest, ChangeSceneStoresTheIdBeforeTheLoad) {
  // The scene registry outlives the test: the builders touch nothing of its frame.
  SceneManager::Register("InDoorScene", [] { idSeenByTheNewScene = GameSaveManager::getCurrentSceneId(); });
  SceneManager::Register("OutDoorScene", [] { idSeenByTheNewScene = GameSaveManager::getCurrentSceneId(); });
  MakeProgress();
  Step();

  // The id is stored at once and the load follows at the end of the frame. The new scene reads the
  // id while it is built, so the reverse order would hand it the old one.
  progress->ChangeScene(Status::Scene_Outdoor);
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentSceneId"), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "");  // the load comes at the end of the frame
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "OutDoorScene");
  EXPECT_EQ(idSeenByTheNewScene, 2);
  EXPECT_EQ(progress->_CurrentScene, Status::Scene_Outdoor);
  EXPECT_EQ(SceneStatusController::GetSingleton(), progress);  // kept across the load
  EXPECT_EQ(GameData::GetSingleton(), data);

  progress->ChangeScene(Status::Scene_Indoor);
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "InDoorScene");
  EXPECT_EQ(idSeenByTheNewScene, 1);
  EXPECT_EQ(progress->_CurrentScene, Status::Scene_Indoor);

  // 0 matches neither scene, so the active one stays; on a later launch the stored 0 would read as
  // indoor.
  progress->ChangeScene(static_cast<Status>(0));  // stored, nothing loaded
  Step();
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentSceneId", -1), 0);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "InDoorScene");
  EXPECT_EQ(progress->_CurrentScene, Status::Scene_Indoor);
}

TEST_F(ProgressTest, ARelaunchAfterALevelUpPaysNoSecondReward) {
  PlayerPrefs::SetFloat("CurrentExp", 90.0f);
  MakeProgress();
  // 90 + 60 = 150 leaves 50 at level 2. The reduced experience has to be stored with the level: a
  // stored 150 would reach level 2's maximum after the relaunch.
  progress->ChangeCurrentExp(60.0f);
  ASSERT_EQ(data->GetCurrentLevel(), 2);
  ASSERT_EQ(data->GetCurrentCoin(), 240);

  Relaunch();
  MakeScreens();
  progress->ChangeAllData();
  EXPECT_EQ(data->GetCurrentLevel(), 2);
  EXPECT_EQ(data->GetCurrentExp(), 50.0f);
  EXPECT_EQ(data->GetCurrentCoin(), 240);
  EXPECT_EQ(ScreenCalls(), (Calls{"panel level 2", "hud level 2", "panel exp 50/150", "hud exp 50/150",
                                  "shop coin 240", "hud coin 240"}));
}

TEST_F(ProgressTest, WithoutGameDataTheControllerChangesNothing) {
  GameObject* go = GameObject::Create("Progress");
  // Added by hand and not from the prefab, so there is no GameData to read or change, and the coin
  // count reads as 0.
  progress = go->AddComponent<SceneStatusController>();
  MakeScreens();
  progress->ChangeCurrentCoin(10);
  progress->ChangeCurrentExp(10.0f);
  progress->ChangeAllData();
  Step();
  EXPECT_EQ(progress->GetCurrentCoin(), 0);
  EXPECT_TRUE(ScreenCalls().empty());
  EXPECT_FALSE(PlayerPrefs::HasKey("Coin"));
}

}  // namespace
