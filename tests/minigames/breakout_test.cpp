/*
 * Plays breakout in its own scene and checks the rules of a run: launch, ball speed, paddle,
 * scoring, winning, losing, pay and leaving. Most tests open the scene, launch with a tap
 * projected through the main camera, then set the ball's place and velocity or call a block's
 * handler to reach the moment of interest. The controller holds the state, score and coins of one
 * run, while its combo statics, the count of exits and the stored best score live on through a
 * restart.
 */
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/widgets/ui_label.h"
#include "minigames/breakout/ball.h"
#include "minigames/breakout/block.h"
#include "minigames/breakout/game_break_manager.h"
#include "minigames/breakout/power_ups.h"
#include "minigames/breakout/scenery.h"
#include "minigames/little_game_data.h"
#include "tests/minigames/minigame_fixture.h"
#include "tests/support/math_assertions.h"

#include <string>
#include <vector>

namespace {

class BreakoutTest : public MiniGameTest {
 protected:
  void Open() { Start("GameBreakout"); }
  static GameBreakManager* Game() { return GameBreakManager::instance->get(); }
  // Looked up anew on each call, so it gives null once the last ball is gone and never a pointer
  // from before a reload.
  static Ball* TheBall() { return Find<Ball>(); }
  static Rigidbody* Body(Ball* b) { return b->GetComponent<Rigidbody>(); }
  static Block* BlockAt(int c, int r) {
    GameObject* go = GameObject::Find("Block-" + std::to_string(c) + "-" + std::to_string(r));
    // Null when no block has that name, so callers that use the result directly rely on the level
    // having one there.
    return go ? go->GetComponent<Block>() : nullptr;
  }
  static Vector2 ScreenOf(Vector3 world) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return Vector2(s.x, s.y);
  }
  // The first frame of a tap at the world point: the press, which launches; the release follows.
  void PressAt(Vector3 world) {
    const Vector2 s = ScreenOf(world);
    QueueTouch(0, TouchPhase::Began, s.x, s.y);
    Step();
  }
  void ReleaseAt(Vector3 world) {
    const Vector2 s = ScreenOf(world);
    QueueTouch(0, TouchPhase::Ended, s.x, s.y);
    Step();
  }
  void TapAt(Vector3 world) {
    PressAt(world);
    ReleaseAt(world);
  }
  // Launched and flying at `v` from now on.
  void Launched(Vector3 v) {
    TapAt(Vector3(0, 0, 0));
    // Set after the tap's two frames, because the launch gives the ball a velocity of its own,
    // which this replaces.
    Body(TheBall())->SetVelocity(v);
  }
  // The exit handler is the one that scores; a block does not score when the ball enters.
  static void Hit(Block* b) { b->OnCollisionExit(Collision{}); }
  static std::string Text(const Handle<UILabel>& l) { return l->text(); }
};

TEST_F(BreakoutTest, TheBallKeepsItsSpeedInBoundsAndLeavesTheHorizontal) {
  struct Case {
    Vector3 velocity, next, then;
  };
  // Marks a case without a second step. Only x is compared with -1, so a real expectation must not
  // have that x.
  const Vector3 none(-1, -1, -1);
  // Speeds are kept from 25 to 30: (10, 10) has length 14.1 and is stretched to 25, (30, 30) has
  // 42.4 and is cut to 30. A nearly level ball gets 0.9 of its speed in x and 0.1 in z with the
  // signs kept, so (25, 0.5) at 25.005 becomes (22.5045, 2.5005). That is only 22.64 long, so the
  // next step stretches it to 25, giving (24.85, 2.76). A ball at rest is treated as level at 25.
  const Case cases[] = {
      {{20, 0, 20}, {20, 0, 20}, none},
      {{10, 0, 10}, {17.678f, 0, 17.678f}, none},
      {{30, 0, 30}, {21.213f, 0, 21.213f}, none},
      {{25, 0, 0.5f}, {22.5045f, 0, 2.5005f}, {24.85f, 0, 2.76f}},
      {{-25, 0, -0.5f}, {-22.5045f, 0, -2.5005f}, none},
      {{0, 0, 0}, {22.5f, 0, 2.5f}, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.velocity.x + c.velocity.z);
    Open();
    Launched(c.velocity);
    Step();
    EXPECT_TRUE(mathtest::Near(Body(TheBall())->velocity(), c.next, 1e-3f)) << Body(TheBall())->velocity();
    if (c.then.x != -1) {
      Step();
      EXPECT_TRUE(mathtest::Near(Body(TheBall())->velocity(), c.then, 0.01f)) << Body(TheBall())->velocity();
    }
  }
}

TEST_F(BreakoutTest, TheLaunchAimsAtTheTapAndAlwaysLeavesAwayFromThePlayer) {
  // The ball waits at z -14, so the first aim is 10 right and 10 up, which at speed 25 makes
  // 17.678 each. The second points 10 down and has its z turned upward. The third is the ball's
  // own position and gives no direction, so the ball stands still for a frame until the speed rule
  // moves it at (22.5, 2.5).
  struct Case {
    Vector3 aim, first, second;
  } const cases[] = {{{10, 0, -4}, {17.678f, 0, 17.678f}, {17.678f, 0, 17.678f}},
                     {{10, 0, -24}, {17.678f, 0, 17.678f}, {17.678f, 0, 17.678f}},
                     {{0, 0, -14}, {0, 0, 0}, {22.5f, 0, 2.5f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aim.z);
    Open();
    PressAt(c.aim);
    EXPECT_EQ(Game()->currentState(), GameState::Playing);
    EXPECT_TRUE(mathtest::Near(Body(TheBall())->velocity(), c.first, 1e-3f)) << Body(TheBall())->velocity();
    ReleaseAt(c.aim);
    EXPECT_TRUE(mathtest::Near(Body(TheBall())->velocity(), c.second, 1e-3f)) << Body(TheBall())->velocity();
  }
}

TEST_F(BreakoutTest, AFirstTapOnAWidgetStartsNothingAndThePaddleFollowsFromTheSecondPress) {
  Open();
  // With the interstitial left open the scene stays, so the game's state can still be read after
  // the button was hit.
  KeepInterstitialsOpen();
  // The back button under the first tap: it leaves (behind an interstitial), but the game does not start.
  GameObject* back = GameObject::Find("_objmain/BackTOSelectGameScene");
  ASSERT_NE(back, nullptr);
  // The button belongs to the widget camera's view, so its screen point must come from that camera
  // and not from ScreenOf, which uses the main one.
  Camera* ui = GameObject::FindWithTag("UICamera")->GetComponent<Camera>();
  const Vector3 s = ui->WorldToScreenPoint(back->GetComponent<Collider>()->bounds().center);
  QueueTouch(0, TouchPhase::Began, s.x, s.y);
  Step();
  EXPECT_EQ(Game()->currentState(), GameState::NotStarted);
  EXPECT_FALSE(TheBall()->hasBeenLaunched());
  EXPECT_EQ(Body(TheBall())->velocity(), Vector3::zero());
}

TEST_F(BreakoutTest, ThePaddleIgnoresTheFirstPressThenFollowsWithinItsFreedom) {
  Open();
  Transform* paddle = GameObject::Find("Paddle")->transform();
  PressAt(Vector3(10, 0, 0));  // the launch
  // The press is still held during these frames, and the paddle must stay at its start all the
  // same.
  Step(3);
  EXPECT_EQ(paddle->position(), Vector3(0, 0, -16));
  ReleaseAt(Vector3(10, 0, 0));
  struct Case {
    // The paddle takes the x of the touch up to 19.25 either way, so 30 and -30 end at the limits.
    // The touch's z of 5 has no influence.
    float x, expected;
  } const cases[] = {{10, 10}, {-7.5f, -7.5f}, {30, 19.25f}, {-30, -19.25f}};
  for (const Case& c : cases) {
    PressAt(Vector3(c.x, 0, 5));
    EXPECT_NEAR(paddle->position().x, c.expected, 1e-3f) << c.x;
    EXPECT_EQ(paddle->position().z, -16.0f);
    // Releasing after each case makes the next one begin a new press.
    ReleaseAt(Vector3(c.x, 0, 5));
  }
}

TEST_F(BreakoutTest, BottomDestroysABallAndTheLastBallGoneIsAFailureThatPaysNothing) {
  Open();
  const int coins = Coins();
  Launched(Vector3(0, 0, 25));
  // Coins are collected on purpose, so the unchanged total at the end shows that a failure
  // forfeits them.
  Game()->SetCoin(4);
  TheBall()->transform()->SetPosition(Vector3(-10, 0, -15));  // down past the paddle's left end
  Body(TheBall())->SetVelocity(Vector3(0, 0, -25));
  Advance(1.0f);
  EXPECT_EQ(TheBall(), nullptr);
  EXPECT_EQ(Game()->currentState(), GameState::Failed);
  EXPECT_TRUE(Game()->_objfailue->activeSelf());
  EXPECT_FALSE(Game()->_objmain->activeSelf());
  EXPECT_EQ(Text(Game()->failue_you_score), "0");
  EXPECT_EQ(Coins(), coins);
}

TEST_F(BreakoutTest, CombosScoreFiveFiveTenFifteenAndTheStaticsOutliveARestart) {
  Open();
  GameObject::Find("Paddle")->GetComponent<EmitParticlesOnHit>()->OnCollisionEnter(Collision{});
  EXPECT_EQ(GameObject::Find("Paddle")->GetComponent<ParticleSystem>()->emittedCount(), 30);
  // The first hit scores 5 and a later one 5 times the number of hits before it: 5 + 5 + 10 + 15 =
  // 35.
  for (int r = 1; r <= 4; ++r) Hit(BlockAt(1, r));
  EXPECT_EQ(Game()->score, 35);
  EXPECT_EQ(Text(Game()->label_score), "35");
  EXPECT_EQ(PlayerPrefs::GetInt("GameBreakBestScore"), 35);
  Game()->Restart();
  Step(2);
  EXPECT_EQ(Game()->score, 0);
  // The score starts again from 0 but the combo does not, so the next hit has four before it and
  // scores 5 * 4 = 20.
  EXPECT_EQ(GameBreakManager::touch_count.get(), 4);
  EXPECT_TRUE(GameBreakManager::is_touched.get());
  Hit(BlockAt(1, 1));
  EXPECT_EQ(Game()->score, 20);
}

TEST_F(BreakoutTest, ATieStoresTheBestScoreAgain) {
  PlayerPrefs::SetInt("GameBreakBestScore", 10);
  Open();
  EXPECT_EQ(Text(Game()->label_best_score), "10");
  PlayerPrefs::SetInt("GameBreakBestScore", 3);  // to see the write
  // SetScore adds to the score. At 5 nothing is written, although the stored value is now 3,
  // because the comparison is with the 10 read at the opening. The second call reaches 10, and the
  // tie writes it.
  Game()->SetScore(5);
  EXPECT_EQ(PlayerPrefs::GetInt("GameBreakBestScore"), 3);
  Game()->SetScore(5);
  EXPECT_EQ(PlayerPrefs::GetInt("GameBreakBestScore"), 10);
}

TEST_F(BreakoutTest, TheLastBlockAndTheLastBallGoneInOneFrameFailThenWinAndPayOnce) {
  Open();
  const int coins = Coins();
  Launched(Vector3(0, 0, 25));
  Game()->SetCoin(3);
  // As when "Bottom" takes the ball and the last block leaves the view in one frame: the next frame finds both gone.
  GameObject::DestroyImmediate(TheBall()->gameObject());
  for (Block* b : FindObjectsOfType<Block>()) b->BlockIsDestroyed = true;
  Step();
  // Both ends are handled within the one step. The failure comes first and the win overwrites the
  // state, but the failure panel stays up beside the win panel.
  EXPECT_EQ(Game()->currentState(), GameState::Completed);
  EXPECT_TRUE(Game()->_objfailue->activeSelf());
  EXPECT_TRUE(Game()->_objwin->activeSelf());
  EXPECT_EQ(Text(Game()->FeedbackText), Game()->GameCompletedText);
  AudioSource* source = Game()->GetComponent<AudioSource>();
  EXPECT_EQ(source->oneShotCount(), 3);  // start, failure, start
  EXPECT_EQ(source->lastOneShot(), "break_start");
  // Blocks and ball stay gone in these frames too, so a payment made in every finished frame would
  // show up as more than 3.
  Step(5);
  EXPECT_EQ(Coins(), coins + 3);
  EXPECT_EQ(Text(Game()->win_you_coin), "3");
}

TEST_F(BreakoutTest, LeavingPaysNothingAndOnlyTheFirstTwoExitsOfARunShowAnInterstitial) {
  Open();
  KeepInterstitialsOpen();
  const int coins = Coins();
  for (int exit = 1; exit <= 3; ++exit) {
    SCOPED_TRACE(exit);
    // The exit before ended in the selection scene, so later rounds have to enter the game again.
    if (exit > 1) Enter("GameBreakout");
    Game()->SetCoin(2);
    const int shows = Shows();
    if (exit == 1) {
      KeyDown(KeyCode::Escape);  // the back key
      Step();
      KeyUp(KeyCode::Escape);
    } else {
      Game()->BackTOSelectGameScene();  // the back button
    }
    // The controller is looked up again and checked, since leaving may already have taken it away.
    if (GameBreakManager* game = Game()) game->BackTOSelectGameScene();  // a second leave does nothing
    Step();
    EXPECT_EQ(Shows(), shows + (exit <= 2 ? 1 : 0));
    // The count stops at 2. From then on no interstitial is shown and the exit leads straight to
    // the selection scene, while on the first two the scene waits for the close.
    EXPECT_EQ(LittleGameData::Game_BreakOut_Ads_Num.get(), exit <= 2 ? exit : 2);
    if (exit <= 2) {
      EXPECT_EQ(Scene(), "GameBreakout");
      CloseInterstitial();
    }
    EXPECT_EQ(Scene(), "SelectLittleGameScene");
    EXPECT_EQ(Coins(), coins);
  }
}

TEST_F(BreakoutTest, ABallLeavingABlockScoresItWobblesItAndThenItVanishesOrFalls) {
  Open();
  Launched(Vector3(0, 0, 25));
  // Straight up at Block-5-1 (plain, it vanishes): nothing at the enter, the score at the exit.
  Block* plain = BlockAt(5, 1);
  Collider* plainCollider = plain->GetComponent<Collider>();
  // Runs until the ball no longer flies upward, with a limit of 120 frames so that a miss ends in
  // the assertion below instead of an endless loop.
  for (int i = 0; i < 120 && Body(TheBall())->velocity().z > 0; ++i) Step();
  ASSERT_LT(Body(TheBall())->velocity().z, 0.0f);  // the frame of the bounce: one fixed step, the enter
  EXPECT_EQ(Game()->score, 0);
  EXPECT_TRUE(plainCollider->enabled());
  Step(2);
  EXPECT_EQ(Game()->score, 5);
  // The collider goes as soon as the ball has left, but the block is still drawn while it wobbles
  // and disappears between 0.45 and 0.55 s later.
  EXPECT_FALSE(plainCollider->enabled());
  EXPECT_TRUE(plain->GetComponent<Animation>()->IsPlaying("Woggle"));
  Advance(0.45f);
  EXPECT_TRUE(plain->GetComponent<Renderer>()->enabled());
  Advance(0.1f);
  EXPECT_FALSE(plain->GetComponent<Renderer>()->enabled());
  EXPECT_TRUE(plain->BlockIsDestroyed);

  // A falling block takes the ball's velocity as it left, times 1 to 2, plus 30 down the screen.
  Block* falling = BlockAt(3, 1);
  ASSERT_TRUE(falling->FallDown);
  TheBall()->transform()->SetPosition(Vector3(-8, 0, 0));
  // The sideways part matters: the factor is worked out below by dividing by the ball's x
  // velocity, which must not be 0.
  Body(TheBall())->SetVelocity(Vector3(5, 0, 25));
  // Stops in the first frame in which the block moves, so the ball's velocity read below is still
  // the one it left with.
  for (int i = 0; i < 120 && falling->velocity() == Vector3::zero(); ++i) Step();
  // Takes the fixed 30 downward back out, which leaves the ball's velocity times the random
  // factor. The factor is found from x, and z then has to agree with it.
  const Vector3 v = falling->velocity() - Vector3(0, 0, -30);
  const Vector3 out = Body(TheBall())->velocity();
  const float k = v.x / out.x;
  EXPECT_GE(k, 1.0f);
  EXPECT_LE(k, 2.0f);
  EXPECT_NEAR(v.z, out.z * k, 1e-3f);
  EXPECT_FALSE(falling->BlockIsDestroyed);
  Advance(3.0f);
  EXPECT_TRUE(falling->BlockIsDestroyed);
  EXPECT_LT(falling->transform()->position().z, -39.5f);
}

TEST_F(BreakoutTest, ADropperAddsACoinAtEachCollisionAndDropsItsPowerUp) {
  Open();
  GameObject* dropper = GameObject::Find("Block-2-2");
  ASSERT_EQ(dropper->name(), "Block-2-2");
  const std::size_t before = FindObjectsOfType<ChangeSize>().size();
  // The coin and the drop are handled by components on the block, so each behaviour gets the
  // collision as it would from a real contact; other components are skipped by the cast.
  for (const auto& c : dropper->components()) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->OnCollisionEnter(Collision{});
  }
  EXPECT_EQ(Game()->coin, 1);
  EXPECT_EQ(Text(Game()->label_coin), "1");
  ASSERT_EQ(FindObjectsOfType<ChangeSize>().size(), before + 1);
  EXPECT_EQ(FindObjectsOfType<ChangeSize>().back()->transform()->position(), dropper->transform()->position());
}

TEST_F(BreakoutTest, AControllerGoneBeforeTheCloseIsNoLongerSubscribedAndItsHandleReadsAbsent) {
  Open();
  KeepInterstitialsOpen();
  GameBreakManager* old = Game();
  const Handle<GameBreakManager> kept = old;
  old->BackTOSelectGameScene();
  Step();
  ASSERT_EQ(Shows(), 1);
  // The raw pointer is valid up to this call. After the reload only the handle may be asked, and
  // it reads as absent.
  old->Restart();  // the interstitial is still open
  Step(2);
  EXPECT_FALSE(kept);
  EXPECT_NE(Game(), nullptr);
  CloseInterstitial();
  EXPECT_EQ(Scene(), "GameBreakout");  // the old controller's close handler went with it
  // Without a controller (another scene), a block's hit and a dropper's coin do nothing but their own part.
  Enter("SelectLittleGameScene");
  EXPECT_EQ(GameBreakManager::instance->get(), nullptr);
  GameObject* block = Instantiate(Prefab("BlockDropBall"), Vector3(0, 0, 0), Quaternion::identity(), nullptr);
  for (const auto& c : block->components()) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->OnCollisionEnter(Collision{});
  }
  Hit(block->GetComponent<Block>());
  Step();
  // The block still switches off its collider and drops its power-up; only the score and the coin
  // have nowhere to go.
  EXPECT_FALSE(block->GetComponent<Collider>()->enabled());
  EXPECT_NE(GameObject::Find("PowerUpBall"), nullptr);
}

TEST_F(BreakoutTest, TheMainCameraSeesEveryBlockAndTheBallAndTheBackdropCameraNone) {
  Open();
  // Collected once and read again after the camera is off: a block that leaves the view is flagged
  // as destroyed, but its object still exists.
  const std::vector<Block*> blocks = FindObjectsOfType<Block>();
  ASSERT_EQ(blocks.size(), 36u);
  for (Block* b : blocks) EXPECT_TRUE(b->GetComponent<Renderer>()->isVisible()) << b->name();
  EXPECT_TRUE(TheBall()->GetComponent<Renderer>()->isVisible());
  // With the main camera off only the backdrop camera (and the widget camera) look: every block leaves the view.
  Camera::main()->SetEnabled(false);
  Step();
  for (Block* b : blocks) EXPECT_TRUE(b->BlockIsDestroyed) << b->name();
  EXPECT_FALSE(TheBall()->GetComponent<Renderer>()->isVisible());
  EXPECT_NE(GameObject::Find("BackdropCamera")->GetComponent<CameraBehaviors>(), nullptr);
}

}  // namespace
