/*
 * Checks how the selection scene opens the little games and how the player gets home again. Tests
 * press the scene's real buttons by touch or call the panel directly, step a frame so that the
 * scene change goes through, and read the scene name. The way home follows the recorded last scene
 * if there is one and otherwise the stored scene id. The last tests cover the flat-payout exit,
 * which must pay one time however often it is asked.
 */
#include "core/game_save_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/time/time.h"
#include "minigames/g2048/game.h"
#include "minigames/game_draw_line_data.h"
#include "minigames/little_game_control.h"
#include "minigames/math/game_math_controller.h"
#include "minigames/ui_panel_play_game.h"
#include "tests/minigames/minigame_fixture.h"

#include <string>
#include <vector>

namespace {

class HubTest : public MiniGameTest {
 protected:
  // Presses the selection scene's button of that name, as a finger would.
  void Press(const std::string& name) {
    GameObject* go = GameObject::Find("UIPanelPlayGame/_game_obj/" + name);
    ASSERT_NE(go, nullptr) << name;
    // Taps the middle of the button's current screen rectangle, so the layout can change without
    // touching the tests. The scene must be open and the button active in it.
    const Rect r = go->GetComponent<RectTransform>()->screenRect();
    Tap(r.center().x, r.center().y);
    Step();
  }
};

TEST_F(HubTest, GameButtonsAskForTheirScenesAndOtherNamesForNothingOrTheFirstGame) {
  Start("SelectLittleGameScene");
  struct Case {
    const char* button;
    const char* scene;  // "" for nothing
  };
  const Case cases[] = {
      {"1", "MusicGame"},    {"2", "Game2048"},     {"3", "PianoScene"}, {"4", "GameDrawLine"},
      {"5", "GameMath"},     {"6", "GameMemory"},   {"7", "GameBreakout"}, {"8", "GameCar"},
      {"9", "GameJump"},     {"0", "MusicGame"},    {"12", "MusicGame"}, {"abc", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Earlier cases may have left for a game, so the selection scene is entered again before the
    // button object is made; made earlier, it would go with the old scene.
    if (Scene() != "SelectLittleGameScene") Enter("SelectLittleGameScene");
    // Messages of earlier cases must not count in the log checks below.
    Debug::ClearEntries();
    GameObject* button = GameObject::Create(c.button);
    UIPanelPlayGame::instance->get()->OpenLittleGame(button);
    Step();
    const std::string scene = c.scene;
    if (scene == "Game2048" || scene == "GameMath" || scene == "GameCar" || scene == "GameMemory" ||
        scene == "GameDrawLine" || scene == "GameBreakout" || scene == "GameJump" || scene == "MusicGame" ||
        scene == "PianoScene") {
      EXPECT_EQ(Scene(), scene);
    } else {
      EXPECT_EQ(Scene(), "SelectLittleGameScene");
      EXPECT_EQ(Logged(LogLevel::Error, "Scene '" + scene + "' is not in the build"), !scene.empty());
      // For a name that asks for nothing, staying in place is not enough: the log must not show an
      // attempt to load some scene either.
      if (scene.empty()) {
        for (const std::string& line : LogLines()) EXPECT_EQ(line.find("Scene '"), std::string::npos) << line;
      }
    }
  }
}

TEST_F(HubTest, TheDrawLineButtonStartsItsVisitValuesAfresh) {
  Start("SelectLittleGameScene");
  // Values unlike those of a fresh visit, so that each check below fails if the button leaves its
  // value alone.
  GameDrawLineData::Current_Big_Level = 3;
  GameDrawLineData::Current_Big_Level_Count = 12;
  GameDrawLineData::Wantlevel_id = 7;
  GameDrawLineData::Current_Cup = 5;
  GameDrawLineData::Current_Coin = 3;
  Press("4");
  EXPECT_EQ(Scene(), "GameDrawLine");
  EXPECT_EQ(GameDrawLineData::Current_Big_Level.get(), 0);
  EXPECT_EQ(GameDrawLineData::Current_Big_Level_Count.get(), 3) << "counted again by the first mission's scene";
  EXPECT_EQ(GameDrawLineData::Wantlevel_id.get(), 1);
  EXPECT_EQ(GameDrawLineData::Current_Cup.get(), 0);
  EXPECT_EQ(GameDrawLineData::Current_Coin.get(), 0);
  // Another game's button leaves them alone.
  GameDrawLineData::Current_Cup = 2;
  Enter("SelectLittleGameScene");
  Press("7");
  EXPECT_EQ(GameDrawLineData::Current_Cup.get(), 2);
}

TEST_F(HubTest, TheSelectionSceneRunsAtTimeScaleOne) {
  MakePersistentManagers();
  // Stands for a game that stopped time on its way out; without the reset the selection scene
  // would open frozen.
  Time::SetTimeScale(0.0f);
  Enter("SelectLittleGameScene");
  Step();
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(HubTest, TheBackButtonReturnsToTheRecordedHomeAfterSeveralGames) {
  NoInterstitials();
  Start("OutDoorScene");
  // The record is written once, before three rounds of games. It must outlive them all, since each
  // round passes through the selection scene again.
  UIPanelPlayGame::LittleGame_LastScene = "OutDoorScene";
  Enter("SelectLittleGameScene");
  for (const char* button : {"2", "5", "2"}) {
    SCOPED_TRACE(button);
    Press(button);
    ASSERT_NE(Scene(), "SelectLittleGameScene");
    // Each round finds just the controller of the game it opened, as the lookup gives null for the
    // other, and leaves by that game's own exit.
    if (Game* g = Find<Game>()) g->ExitGame();
    if (GameMathController* m = Find<GameMathController>()) m->BackTOSelectGameScene();
    Step();
    ASSERT_EQ(Scene(), "SelectLittleGameScene");
  }
  Press("ClosePanel");
  EXPECT_EQ(Scene(), "OutDoorScene");
}

TEST_F(HubTest, WithNoRecordTheBackButtonGoesHomeByTheStoredSceneId) {
  struct Case {
    int id;
    const char* scene;
  };
  for (const Case& c : {Case{0, "InDoorScene"}, Case{1, "InDoorScene"}, Case{2, "OutDoorScene"}}) {
    SCOPED_TRACE(c.id);
    PlayerPrefs::SetInt("CurrentSceneId", c.id);
    // The managers persist across scene loads, so they are made on the first pass only and later
    // passes use the same ones with a new stored id.
    if (!SceneStatusController::GetSingleton()) MakePersistentManagers();
    Enter("SelectLittleGameScene");
    Press("ClosePanel");
    EXPECT_EQ(Scene(), c.scene);
  }
}

// The flat-payout way out: 50 coins once however long Escape is held or however often it is asked, then the
// home scene of the stored id (2 the yard, any other the indoor home).
TEST_F(HubTest, TheFlatPayoutWayOutPaysOnceAndGoesHomeByTheStoredId) {
  MakePersistentManagers();
  Step();
  struct Case {
    int id;
    const char* scene;
  };
  for (const Case& c : {Case{0, "InDoorScene"}, Case{1, "InDoorScene"}, Case{2, "OutDoorScene"},
                        Case{3, "InDoorScene"}, Case{5, "InDoorScene"}}) {
    SCOPED_TRACE(c.id);
    PlayerPrefs::SetInt("CurrentSceneId", c.id);
    const int before = Coins();
    // A new control for each case starts with its payout still open. It is then asked twice by
    // call and for ten frames by the held key.
    auto* control = GameObject::Create("LittleGameControl")->AddComponent<LittleGameControl>();
    control->ExitLittleGame();
    control->ExitLittleGame();
    KeyDown(KeyCode::Escape);
    Step(10);
    // The key goes up and a frame runs before the next case, so its control does not start with
    // Escape already held.
    KeyUp(KeyCode::Escape);
    Step();
    EXPECT_EQ(Coins(), before + LittleGameControl::kCoins);
    EXPECT_EQ(Scene(), c.scene);
  }
}

TEST_F(HubTest, TheHeldBackKeyAsksEveryFrameButPaysOnce) {
  MakePersistentManagers();
  Step();
  PlayerPrefs::SetInt("CurrentSceneId", 1);
  // Kept across the load, so the held key reaches it in every frame.
  GameObject* go = GameObject::Create("LittleGameControl");
  go->AddComponent<LittleGameControl>();
  Object::DontDestroyOnLoad(go);
  const int before = Coins();
  KeyDown(KeyCode::Escape);
  Step(10);
  // The amount is written out here, while the test above uses kCoins, so a changed constant makes
  // this line fail.
  EXPECT_EQ(Coins(), before + 50);
  EXPECT_EQ(Scene(), "InDoorScene");
}

}  // namespace
