/*
 * Plays the whole GameCar scene through its controller, from the paused opening over road
 * building, steering and crashing to the ways out. A visit starts with time stopped, so tests that
 * need motion resume first, and a crash then leads to the game-over screen or to the offer of a
 * video. Road tests set the controller's end piece, heading and last-was-a-turn flag by hand and
 * build sections from there. Coins, the ads counter and the time scale reach beyond the
 * controller, so tests set them or compare them with earlier readings.
 */
#include "engine/ads/ads_stand_ins.h"
#include "engine/ads/video_ads.h"
#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/prefs/player_prefs.h"
#include "engine/random/random.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "engine/widgets/ui_label.h"
#include "minigames/carroad/krv_game_controller.h"
#include "minigames/carroad/krv_player.h"
#include "minigames/little_game_data.h"
#include "tests/minigames/minigame_fixture.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Looks the controller and the car up afresh on each call, because entering the scene again
// replaces both and would leave kept pointers dangling.
class CarRoadTest : public MiniGameTest {
 protected:
  void Visit() { Start("GameCar"); }

  KRVGameController* Game() { return Find<KRVGameController>(); }
  Korvale::KRVPlayer* Car() {
    return Game()->playerObjects.at(0).get()->gameObject()->GetComponent<Korvale::KRVPlayer>();
  }
  // The path is relative to the controller's own transform, so only objects below it can be found;
  // others give null.
  GameObject* Object(const std::string& path) {
    Transform* t = Game()->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  // A missing object counts as hidden, so a wrong name satisfies a check for "not shown".
  bool Shown(const std::string& name) {
    GameObject* go = Object(name);
    return go && go->activeSelf();
  }
  static std::string LabelText(const Handle<UILabel>& l) { return l.get()->text(); }
  void Message(const std::string& name, double value) {
    GameObject::FindWithTag("GameController")->SendMessage(name, value);
  }
  // One frame with the key down and one with it up, so a second press of the same key registers as
  // new.
  void Press(KeyCode key) {
    KeyDown(key);
    Step();
    KeyUp(key);
    Step();
  }
  // Resumes, then crashes the car and waits out the game-over delay.
  void Crash() {
    Car()->Die(0);
    // The delay needs running time, so callers resume before they crash the car.
    Advance(2.2f);
  }
  // The scene already holds pieces of its own, so callers compare counts before and after a change
  // or filter by position.
  std::vector<GameObject*> Named(const std::string& name) {
    std::vector<GameObject*> out;
    for (const auto& go : World::Current().objects()) {
      if (go->name() == name) out.push_back(go.get());
    }
    return out;
  }
  // A static survives scene changes, so tests that depend on a certain value assign it after
  // entering the scene.
  static int Counter() { return LittleGameData::Game_Car_Ads_Num; }
};

TEST_F(CarRoadTest, ScoreCoinsBestAndSpeedLevels) {
  // Stored before the visit, because the best-score label is filled when the scene starts.
  PlayerPrefs::SetInt("GameCar_HighScore", 350);
  Visit();
  KRVGameController* game = Game();
  EXPECT_EQ(LabelText(game->label_score), "0");
  EXPECT_EQ(LabelText(game->label_coin), "1");
  EXPECT_EQ(LabelText(game->label_bestscore), "350");
  EXPECT_EQ(Time::timeScale(), 0.0f);  // every visit opens paused

  game->Unpause();
  Message("ChangeScore", 100);
  EXPECT_EQ(game->score, 100);
  EXPECT_EQ(LabelText(game->label_coin), "2");
  EXPECT_EQ(PlayerPrefs::GetInt("GameCar_HighScore"), 350);

  for (int i = 0; i < 3; ++i) Message("ChangeScore", 100);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("GameCar_HighScore"), 400);  // beaten: stored at once
  auto* text = Object("messageObject/Base/Text")->GetComponent<Text>();
  // Emptied first, so that any text found afterwards was written by the level-up.
  text->SetText("");
  // The fifth hundred brings the count to 500, which raises the speed by 0.1 and takes 500 off the
  // count again.
  Message("ChangeScore", 100);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.1f);
  EXPECT_FALSE(text->text().empty());
  EXPECT_EQ(game->increaseCount, 0);

  // 1200 covers two levels but grants one: 1200 - 500 leaves 700 for later. The coin label rises
  // by one per change whatever its size, so six changes on top of the first coin give 7.
  Message("ChangeScore", 1200);  // one level per change, the rest carries over
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.2f);
  EXPECT_EQ(game->increaseCount, 700);
  EXPECT_EQ(LabelText(game->label_score), "1700");
  EXPECT_EQ(LabelText(game->label_coin), "7");
}

TEST_F(CarRoadTest, CornersTurnTheRoadAndTheFirstSectionIsOne) {
  Visit();
  KRVGameController* game = Game();
  // The first piece built after the starting piece at the origin.
  const std::vector<GameObject*> turns = Named("RoadTurn");
  ASSERT_FALSE(turns.empty());
  bool cornerAtStart = false;
  for (GameObject* t : turns) cornerAtStart |= t->transform()->position() == Vector3(0, 0, 2);
  EXPECT_TRUE(cornerAtStart);

  struct Case {
    float roadDirection;
    Vector3 step;
    float yaw;
    float nextDirection;
  };
  // A corner lies one piece of 2 units ahead along the current heading, so at 90 it goes from (10,
  // 0, 20) to (12, 0, 20), and it flips the heading between 0 and 90.
  for (const Case& c : {Case{90.0f, {2, 0, 0}, 180.0f, 0.0f}, Case{0.0f, {0, 0, 2}, 0.0f, 90.0f}}) {
    SCOPED_TRACE(c.roadDirection);
    GameObject* end = GameObject::Create("End");
    end->transform()->SetPosition(Vector3(10, 0, 20));
    game->nextRoadSection = end->transform();
    // Corners and straight runs alternate; false here makes the next section a corner.
    game->previousWasATurn = false;
    game->roadDirection = c.roadDirection;
    game->createSection(1);
    Transform* corner = game->nextRoadSection.get();
    EXPECT_EQ(corner->name(), "RoadTurn");
    EXPECT_TRUE(Vector3::Distance(corner->position(), Vector3(10, 0, 20) + c.step) < 1e-4f);
    // Comparing through DeltaAngle accepts equal angles written differently, such as 180 and -180.
    EXPECT_NEAR(Mathf::DeltaAngle(corner->eulerAngles().y, c.yaw), 0.0f, 1e-3f);
    EXPECT_EQ(game->roadDirection, c.nextDirection);
    EXPECT_TRUE(game->previousWasATurn);
  }
}

TEST_F(CarRoadTest, ARunSharesOneItemShiftAndAnEmptyRunLeadsToASecondCorner) {
  Visit();
  KRVGameController* game = Game();
  GameObject* end = GameObject::Create("End");
  end->transform()->SetPosition(Vector3(100, 0, 100));
  game->nextRoadSection = end->transform();
  game->roadDirection = 0.0f;
  game->previousWasATurn = true;
  // Equal limits take the chance out of the length: five pieces of 2 units lead from z = 100 to
  // 110.
  game->roadSectionLength = {5.0f, 5.0f};
  const std::size_t before = Named("RoadCoin").size();
  game->createSection(1);
  std::vector<float> shifts;
  for (GameObject* coin : Named("RoadCoin")) {
    const Vector3 p = coin->transform()->position();
    // Keeps the coins beyond the new run's start and measures how far each sits from the road's
    // middle line.
    if (p.z > 100.0f) shifts.push_back(p.x - 100.0f);
  }
  ASSERT_EQ(shifts.size(), 5u);
  EXPECT_EQ(Named("RoadCoin").size(), before + 5);
  for (float s : shifts) {
    EXPECT_FLOAT_EQ(s, shifts[0]);
    EXPECT_LE(std::abs(s), 0.5f);
  }
  EXPECT_TRUE(Vector3::Distance(game->nextRoadSection.get()->position(), Vector3(100, 0, 110)) < 1e-4f);

  game->roadSectionLength = {0.0f, 0.0f};
  const std::size_t straights = Named("RoadStraight").size();
  const std::size_t corners = Named("RoadTurn").size();
  // The empty run places nothing but still counts as a section and clears the turn flag, so two
  // corners follow each other. The heading goes from 0 to 90 and back to 0.
  game->createSection(3);  // corner, empty run, corner
  EXPECT_EQ(Named("RoadStraight").size(), straights);
  EXPECT_EQ(Named("RoadTurn").size(), corners + 2);
  EXPECT_EQ(game->roadDirection, 0.0f);
}

// A draw from 0 to 5 rounds to 0 only below 0.5, a tenth of the range, while 1 to 4 each take a
// full unit, a fifth. Ties go to the even number: 2.5 gives 2, 3.5 gives 4.
TEST_F(CarRoadTest, RunLengthsRoundHalvesToEvenSoTheEndsAreHalfAsLikely) {
  Seed(7);
  std::array<int, 6> counts{};
  constexpr int kDraws = 100000;
  // The checked at() throws on a length outside 0 to 5, negative ones included, since the cast
  // turns those into huge indices.
  for (int i = 0; i < kDraws; ++i) ++counts.at(static_cast<std::size_t>(KRVGameController::RunLength(Random::Range(0.0f, 5.0f))));
  const std::array<double, 6> shares{0.1, 0.2, 0.2, 0.2, 0.2, 0.1};
  for (std::size_t n = 0; n < counts.size(); ++n) {
    EXPECT_NEAR(counts[n] / static_cast<double>(kDraws), shares[n], 0.005) << n;
  }
  EXPECT_EQ(KRVGameController::RunLength(0.5f), 0);
  EXPECT_EQ(KRVGameController::RunLength(2.5f), 2);
  EXPECT_EQ(KRVGameController::RunLength(3.5f), 4);
}

TEST_F(CarRoadTest, TheRoadGrowsOneSectionAFrameOnlyNearTheCar) {
  Visit();
  KRVGameController* game = Game();
  Transform* car = Car()->transform();
  GameObject* end = GameObject::Create("End");
  // 9.5 units away is near enough to build and 10.5 is not, so the limit lies between. The game is
  // still paused, which keeps the car and both distances fixed.
  end->transform()->SetPosition(car->position() + Vector3(0, 0, 9.5f));
  game->nextRoadSection = end->transform();
  game->previousWasATurn = false;
  Step();
  Transform* grown = game->nextRoadSection.get();
  EXPECT_NE(grown, end->transform());
  EXPECT_EQ(grown->name(), "RoadTurn");  // one section, not more

  GameObject* far = GameObject::Create("Far");
  far->transform()->SetPosition(car->position() + Vector3(0, 0, 10.5f));
  game->nextRoadSection = far->transform();
  Step(3);
  EXPECT_EQ(game->nextRoadSection.get(), far->transform());
}

TEST_F(CarRoadTest, TheCameraFollowsTheCarAndTheGroundScrollsItsTexture) {
  Visit();
  KRVGameController* game = Game();
  Transform* camera = game->cameraObject.get();
  const float height = camera->position().y;
  Car()->transform()->SetPosition(Vector3(3, 0, 7));
  // Puts the road's end 43 units ahead, out of building range, so no new section is added during
  // these frames.
  game->nextRoadSection.get()->SetPosition(Vector3(3, 0, 50));
  Step(2);
  EXPECT_EQ(camera->position(), Vector3(3, height, 7));
  Transform* ground = game->groundObject.get();
  EXPECT_EQ(ground->position().x, 3.0f);
  EXPECT_EQ(ground->position().z, 7.0f);
  const Vector2 offset = ground->gameObject()->GetComponent<Renderer>()->material()->mainTextureOffset();
  // The texture moves by -0.4 per unit travelled, with its second axis following z: (3, 7) gives
  // (-1.2, -2.8).
  EXPECT_FLOAT_EQ(offset.x, 3 * -0.4f);
  EXPECT_FLOAT_EQ(offset.y, 7 * -0.4f);
}

TEST_F(CarRoadTest, PiecesGoOnlyWhenTheyLieTooFarBehindTheCameraAlongX) {
  Visit();
  Transform* camera = Game()->cameraObject.get();
  camera->SetPosition(Vector3(20, camera->position().y, 0));
  // With the camera at x = 20 this piece is 9 behind and stays, while the next is 10.5 behind and
  // goes. The 500 units along z make no difference to either.
  Handle<GameObject> ahead = Instantiate(Prefab("RoadStraight"), Vector3(11, 0, -500), Quaternion::identity());
  Handle<GameObject> behind = Instantiate(Prefab("RoadStraight"), Vector3(9.5f, 0, 500), Quaternion::identity());
  Game()->cameraObject = Handle<Transform>();  // the camera stays where it is
  Step(2);
  EXPECT_NE(ahead.get(), nullptr);
  EXPECT_EQ(behind.get(), nullptr);
}

TEST_F(CarRoadTest, TurnsCycleTheHeadingsOnlyWhileRunning) {
  Visit();
  KRVGameController* game = Game();
  Korvale::KRVPlayer* car = Car();
  game->TurnPlayer();  // before the first resume
  EXPECT_EQ(car->turnDirection, 0.0f);

  // The resuming press must not turn the car as well, or the call below would give 0 instead of
  // 90.
  Press(KeyCode::Space);  // resumes
  ASSERT_FALSE(game->isPaused);
  game->TurnPlayer();
  EXPECT_EQ(car->turnDirection, 90.0f);
  Press(KeyCode::Return);  // the other key of "Submit"
  EXPECT_EQ(car->turnDirection, 0.0f);

  game->Pause();
  game->TurnPlayer();
  EXPECT_EQ(car->turnDirection, 0.0f);
}

TEST_F(CarRoadTest, TheCarSnapsCloseHeadingsAndStepsBackOnARestart) {
  Visit();
  // Time is started directly, without the controller, and the speed of 0 keeps the car in place
  // while it turns.
  Time::SetTimeScale(1.0f);
  Korvale::KRVPlayer* car = Car();
  car->speed = 0.0f;
  car->turnSpeed = 1.0f;  // a slow blend, so only the snap lands exactly
  // 4 degrees short of the target is close enough to snap to exactly 90. The turn back to 0 is 90
  // degrees away, so one slow frame leaves it above 80.
  car->transform()->SetEulerAngles(Vector3(0, 86, 0));
  car->turnDirection = 90.0f;
  Step();
  EXPECT_EQ(car->transform()->eulerAngles().y, 90.0f);
  car->turnDirection = 0.0f;
  Step();
  EXPECT_GT(car->transform()->eulerAngles().y, 80.0f);

  struct Case {
    float direction;
    Vector3 back;
  };
  // The car steps back along the axis it is not about to drive on: with heading 90, along x, (4,
  // 0, 4) becomes (4, 0, 3).
  for (const Case& c : {Case{90.0f, {0, 0, -1}}, Case{0.0f, {-1, 0, 0}}}) {
    car->transform()->SetLocalPosition(Vector3(4, 0, 4));
    car->SetRestartposition(c.direction);
    EXPECT_EQ(car->transform()->localPosition(), Vector3(4, 0, 4) + c.back);
    EXPECT_EQ(car->turnDirection, c.direction);
  }
}

TEST_F(CarRoadTest, GameOverByTheCounter) {
  struct Case {
    int counter;
    bool offer;
    int after;
  };
  // Of these counters only 2 leads to the offer. A counter of 0 stays 0, and the others go up by
  // one.
  for (const Case& c : {Case{0, false, 0}, Case{1, false, 2}, Case{2, true, 3}, Case{3, false, 4}}) {
    SCOPED_TRACE(c.counter);
    // Only the first pass does the full start; once the ads manager exists, the scene is entered
    // again on top of it.
    if (!MobileAdsManager::Instance->get()) Visit();
    else Enter("GameCar");
    LittleGameData::Game_Car_Ads_Num = c.counter;
    Game()->Unpause();
    Crash();
    EXPECT_TRUE(Game()->isGameOver);
    EXPECT_EQ(Shown("gameOverCanvas"), !c.offer);
    EXPECT_EQ(Shown("adsCanvase"), c.offer);
    EXPECT_FALSE(Shown("gameCanvas"));
    EXPECT_FALSE(Shown("canvesgame"));
    EXPECT_EQ(Counter(), c.after);
    // The offer stops time while the player decides; the plain game-over screen lets it run.
    EXPECT_EQ(Time::timeScale(), c.offer ? 0.0f : 1.0f);
    EXPECT_EQ(LabelText(Game()->youcoin), "1");
  }
}

class CarContinueTest : public CarRoadTest {
 protected:
  // An ASSERT in a helper leaves only the helper, so the calling test carries on even if the offer
  // did not appear.
  void Offer() {
    Visit();
    LittleGameData::Game_Car_Ads_Num = 2;
    Game()->Unpause();
    Crash();
    ASSERT_TRUE(Shown("adsCanvase"));
  }
};

TEST_F(CarContinueTest, AFinishedVideoPutsTheCarBackPausedAndSpaceResumes) {
  Offer();
  // Checked beforehand, so that its absence later means the wreck was cleared and not that it
  // never existed.
  ASSERT_FALSE(GameObject::FindWithTag("PLayerCrash") == nullptr);
  Game()->ShowRewardedAd();
  Step(3);
  Korvale::KRVPlayer* car = Car();
  EXPECT_TRUE(car->gameObject()->activeSelf());
  EXPECT_EQ(GameObject::FindWithTag("PLayerCrash"), nullptr);
  EXPECT_TRUE(Game()->isPaused);
  EXPECT_TRUE(Shown("pauseCanvas"));
  EXPECT_FALSE(Shown("adsCanvase"));
  EXPECT_EQ(car->turnDirection, 90.0f);

  Press(KeyCode::Space);  // resumes: no restart
  EXPECT_EQ(Scene(), "GameCar");
  // The same pointer shows that the run went on in the same scene, with the old car reactivated.
  EXPECT_EQ(car, Car());
  EXPECT_FALSE(Game()->isPaused);
  Press(KeyCode::Space);  // and turns
  EXPECT_EQ(car->turnDirection, 0.0f);
}

TEST_F(CarContinueTest, SkippedFailedAndOtherVideosLeaveTheOffer) {
  Offer();
  VideoAds::Current().ApplyMode(AdsMode::Skip);
  Game()->ShowRewardedAd();
  Step(3);
  EXPECT_TRUE(Shown("adsCanvase"));
  EXPECT_FALSE(Car()->gameObject()->activeSelf());

  VideoAds::Current().ApplyMode(AdsMode::Ready);
  // Shown without going through the controller, so its ShowAdsVideo flag stays unset and the
  // finished video earns no second chance.
  VideoAds::Current().Show(VideoAds::kRewardedVideo);  // someone else's video
  Step(3);
  EXPECT_TRUE(Shown("adsCanvase"));
  EXPECT_FALSE(Car()->gameObject()->activeSelf());

  VideoAds::Current().ApplyMode(AdsMode::Fail);
  // Set by hand because the callback is called directly; a failure must clear the flag and leave
  // the offer standing.
  Game()->ShowAdsVideo = true;
  Game()->OnVideoAdFinished(VideoAds::kRewardedVideo, VideoAdResult::Failed);
  EXPECT_TRUE(Logged(LogLevel::Warning, "The ad did not finish due to an error."));
  EXPECT_TRUE(Shown("adsCanvase"));
  EXPECT_FALSE(Game()->ShowAdsVideo);

  Game()->VedioAdsClose();
  EXPECT_FALSE(Shown("adsCanvase"));
  EXPECT_TRUE(Shown("gameOverCanvas"));
}

TEST_F(CarRoadTest, EachLeaveWithAnInterstitialCountsItAndPaysOnTheClose) {
  Visit();
  const int coins = Coins();
  // An interstitial held open exposes the state in between: counted and shown, but not yet paid.
  KeepInterstitialsOpen();
  Message("ChangeScore", 100);  // 2 coins
  Press(KeyCode::Escape);
  EXPECT_EQ(Counter(), 1);
  EXPECT_EQ(Shows(), 1);
  EXPECT_EQ(Coins(), coins);
  CloseInterstitial();
  Step();
  EXPECT_EQ(Scene(), "SelectLittleGameScene");
  EXPECT_EQ(Coins(), coins + 2);

}

TEST_F(CarRoadTest, WithoutAnInterstitialLeavingPaysAtOnce) {
  // Called before the visit, so no interstitial is on hand when the car game starts. Leaving then
  // pays the single starting coin and leaves the counter alone.
  NoInterstitials();
  Visit();
  const int coins = Coins();
  Press(KeyCode::Escape);
  EXPECT_EQ(Scene(), "SelectLittleGameScene");
  EXPECT_EQ(Coins(), coins + 1);
  EXPECT_EQ(Counter(), 0);
  EXPECT_EQ(Shows(), 0);
}

TEST_F(CarRoadTest, EveryWayOutSharesOneLatch) {
  struct Case {
    const char* name;
    int paid;  // coins of a fresh run: 1
  };
  // The names also choose the branch below, so they must match its strings exactly; a name that
  // matches none runs Restart.
  for (const Case& c : {Case{"two escapes", 1}, Case{"escape and the back button", 1},
                        Case{"escape in game over", 1}, Case{"GameMainRestart twice", 1}, Case{"Restart", 0}}) {
    SCOPED_TRACE(c.name);
    if (!MobileAdsManager::Instance->get()) Visit();
    else Enter("GameCar");
    KeepInterstitialsOpen();
    Step(3);
    const int coins = Coins();
    const int shows = Shows();
    const std::string name = c.name;
    if (name == "two escapes") {
      Press(KeyCode::Escape);
      Press(KeyCode::Escape);
    } else if (name == "escape and the back button") {
      // The key goes down and the button is called before the next frame, so both ways out compete
      // within one step.
      KeyDown(KeyCode::Escape);
      Game()->BackTOSelectGameScene();
      Step();
      KeyUp(KeyCode::Escape);
    } else if (name == "escape in game over") {
      Game()->Unpause();
      Crash();
      Press(KeyCode::Escape);  // also asks for the main menu
    } else if (name == "GameMainRestart twice") {
      Game()->GameMainRestart();
      Game()->GameMainRestart();
    } else {
      Game()->Restart();
    }
    EXPECT_LE(Shows(), shows + 1);
    CloseInterstitial();
    Step(2);
    // A second payout would show here as one coin too many, while Restart starts over and pays
    // nothing.
    EXPECT_EQ(Coins(), coins + c.paid);
  }
}

TEST_F(CarRoadTest, MessagesWithoutAReceiverLogAndEmptyListsPlaceNothing) {
  Visit();
  KRVGameController* game = Game();
  // Drops earlier entries, so the error found next belongs to this message.
  Debug::ClearEntries();
  Message("NoSuchMessage", 5);
  EXPECT_TRUE(Logged(LogLevel::Error, "SendMessage 'NoSuchMessage' has no receiver on 'KRVGameController'"));
  EXPECT_EQ(game->score, 0);

  game->itemDropList.clear();
  game->groundDetails.clear();
  const std::size_t coins = Named("RoadCoin").size();
  const std::size_t trees = Named("Tree").size() + Named("Rock").size();
  // Makes the section a run; three straights still appear, with no coin, tree or rock drawn from
  // the emptied lists.
  game->previousWasATurn = true;
  game->roadSectionLength = {3.0f, 3.0f};
  const std::size_t straights = Named("RoadStraight").size();
  game->createSection(1);
  EXPECT_EQ(Named("RoadStraight").size(), straights + 3);
  EXPECT_EQ(Named("RoadCoin").size(), coins);
  EXPECT_EQ(Named("Tree").size() + Named("Rock").size(), trees);
}

}  // namespace
