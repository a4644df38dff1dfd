/*
 * Checks the breakout pieces one behaviour at a time, some built alone from prefabs and some
 * inside the running game. Power-ups are placed above a paddle and stepped until they touch it,
 * while sounds, flashes, shakes and scenery are triggered directly or left to run over a known
 * time. The time scale and the slow-motion flag are shared by all pieces, so tests that change
 * them depend on where an earlier effect left them.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "minigames/breakout/ball.h"
#include "minigames/breakout/effects.h"
#include "minigames/breakout/game_break_manager.h"
#include "minigames/breakout/power_ups.h"
#include "minigames/breakout/scenery.h"
#include "tests/minigames/minigame_fixture.h"
#include "tests/support/math_assertions.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// The breakout game's pieces from their prefabs, alone or in the game's scene.
class BreakoutPartsTest : public MiniGameTest {
 protected:
  static GameObject* Make(const char* prefab) { return Instantiate(Prefab(prefab)); }
  static GameObject* Make(const char* prefab, Vector3 at) {
    return Instantiate(Prefab(prefab), at, Quaternion::identity(), nullptr);
  }
  // A power-up dropped just above the paddle at the origin, two frames before it reaches it.
  template <class T>
  T* DropOnPaddle(const char* prefab) {
    // An existing paddle is kept, and the power-up is still placed above the origin. In the game's
    // scene the paddle stands elsewhere, so those tests move the power-up over it before the next
    // step.
    if (!GameObject::Find("Paddle")) Make("Paddle", Vector3::zero());
    return Make(prefab, Vector3(0, 0, 1.3f))->GetComponent<T>();
  }
  // A pickup switches off the power-up's collider while the object lives on, which makes the
  // collider the sign to look for.
  static bool Picked(PowerUpBase* p) { return !p->GetComponent<Collider>()->enabled(); }
};

TEST_F(BreakoutPartsTest, PowerUpsFallAtFiveAndOnlyThePaddlePicksThemUpAndTheyKeepFalling) {
  // The ball and the block lie ten units to either side, each under its own power-up. Those fall
  // from z 1 to -2 and so pass through z -0.5, where a pickup would happen if anything but the
  // paddle could cause one.
  Make("Ball", Vector3(10, 0, -0.5f));
  Make("Block", Vector3(-10, 0, -0.5f));
  auto* byBall = Make("PowerUpSize", Vector3(10, 0, 1))->GetComponent<ChangeSize>();
  auto* byBlock = Make("PowerUpSize", Vector3(-10, 0, 1))->GetComponent<ChangeSize>();
  auto* caught = DropOnPaddle<ChangeSize>("PowerUpSize");
  Step(1, 0.1f);
  // One step of 0.1 s at speed 5 covers 0.5, which takes 1.3 to 0.8.
  EXPECT_NEAR(caught->transform()->position().z, 0.8f, 1e-4f);
  Step(5, 0.1f);
  EXPECT_TRUE(Picked(caught));
  EXPECT_FALSE(caught->GetComponent<Renderer>()->enabled());
  EXPECT_FALSE(Picked(byBall));
  EXPECT_FALSE(Picked(byBlock));
  // Six steps make 0.6 s and 3 units of fall, the same for the caught one as for the others.
  EXPECT_NEAR(caught->transform()->position().z, 1.3f - 3.0f, 1e-3f);  // still falling after the pickup
  EXPECT_NEAR(byBall->transform()->position().z, 1.0f - 3.0f, 1e-3f);
}

TEST_F(BreakoutPartsTest, ChangeSizeAddsToThePaddleButNeverBelowTheSmallestSize) {
  // The paddle starts at scale 1 on each axis. An increase of -1 in x would give 0 and is held at
  // 0.4, and 0.5 gives 1.5. In the last case z would become -1 and is held at 0.4, while the -2 in
  // y changes nothing.
  struct Case {
    Vector3 increase, expected;
  } const cases[] = {{{-1, 0, 0}, {0.4f, 1, 1}}, {{0.5f, 0, 0}, {1.5f, 1, 1}}, {{0, -2, -2}, {1, 1, 0.4f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.x);
    GameObject* paddle = Make("Paddle", Vector3::zero());
    auto* p = Make("PowerUpSize", Vector3(0, 0, 1.3f))->GetComponent<ChangeSize>();
    p->SizeIncrease = c.increase;
    Step(6, 0.1f);
    EXPECT_TRUE(mathtest::Near(paddle->transform()->localScale(), c.expected));
    // Both objects go at once, so the next case's power-up meets only its own, unscaled paddle.
    GameObject::DestroyImmediate(paddle);
    GameObject::DestroyImmediate(p->gameObject());
  }
}

TEST_F(BreakoutPartsTest, SlowMotionEasesDownHoldsAndEasesBackInRealTimeAtAnyFrameRate) {
  for (const float fps : {60.0f, 20.0f}) {
    SCOPED_TRACE(fps);
    const float dt = 1.0f / fps;
    // The scale and the flag outlive each pass, so both are put back before the next frame rate is
    // tried.
    Time::SetTimeScale(1.0f);
    ChangeSpeed::IsEffectAlreadyInProgress = false;
    auto* slow = DropOnPaddle<ChangeSpeed>("PowerUpSlow");
    // Raises the start by a quarter second of fall, 5 * 0.25 = 1.25 units, so that some frames
    // pass at full speed before the pickup.
    slow->transform()->SetPosition(Vector3(0, 0, 1.3f + 5.0f * 0.25f));
    // The pickup comes in a fixed step; real time is counted from that frame on. A frame's scale belongs to
    // its moment give or take a frame.
    double since = -1.0;
    int held = 0, back = 0;
    float previous = 1.0f;
    // Five seconds of real time: 300 frames at 60 a second, 100 at 20.
    for (int frame = 0; frame < static_cast<int>(5 * fps); ++frame) {
      const float before = Time::timeScale();
      Step(1, dt);
      if (since < 0.0 && Picked(slow)) {
        since = 0.0;
        EXPECT_EQ(before, 1.0f);
        continue;
      }
      // Frames before the pickup are not judged; the clock starts at 0 in the frame where the
      // pickup shows.
      if (since < 0.0) continue;
      since += dt;
      const float scale = Time::timeScale();
      if (since < 0.8 - dt) {
        EXPECT_LE(scale, previous);
      }
      // The effect eases down for 0.8 s, holds half speed until 2.8 s and is back at full speed by
      // 3.2 s. The windows are narrowed by a frame or two at their edges, so at 60 frames a second
      // the hold is checked from about 0.83 s to 2.78 s.
      if (since > 0.8 + 2 * dt && since < 2.8 - dt) {
        EXPECT_EQ(scale, 0.5f) << since;
        ++held;
      }
      if (since > 3.2 + 2 * dt) {
        EXPECT_EQ(scale, 1.0f) << since;
        ++back;
      }
      previous = scale;
    }
    // All checks in the loop are conditional, so without these counts a pickup that never came
    // would pass. At 60 frames a second about 116 frames fall in the hold window and more than 108
    // are required.
    EXPECT_GT(held, static_cast<int>(1.8 * fps));
    EXPECT_GT(back, 0);
    EXPECT_FALSE(ChangeSpeed::IsEffectAlreadyInProgress.get());
    GameObject::DestroyImmediate(slow->gameObject());
  }
}

TEST_F(BreakoutPartsTest, ASecondSlowMotionWithinTheFirstDoesNothingAndARestartClearsTheFlag) {
  Start("GameBreakout");
  auto* first = DropOnPaddle<ChangeSpeed>("PowerUpSlow");
  first->transform()->SetPosition(GameObject::Find("Paddle")->transform()->position() + Vector3(0, 0, 1.3f));
  Advance(1.0f);
  ASSERT_TRUE(ChangeSpeed::IsEffectAlreadyInProgress.get());
  EXPECT_EQ(Time::timeScale(), 0.5f);
  auto* second = DropOnPaddle<ChangeSpeed>("PowerUpSlow");
  second->transform()->SetPosition(GameObject::Find("Paddle")->transform()->position() + Vector3(0, 0, 1.3f));
  // The second was picked up no sooner than 1.0 s into the test. An effect of its own would last
  // 3.2 s, until 4.2 s at the earliest, so full speed at 3.6 s shows that it started none.
  Advance(2.6f);  // past the end of the first
  EXPECT_TRUE(Picked(second));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(ChangeSpeed::IsEffectAlreadyInProgress.get());

  // A restart in the middle of an effect ends its routine; the new game clears the flag and slows again.
  auto* third = DropOnPaddle<ChangeSpeed>("PowerUpSlow");
  third->transform()->SetPosition(GameObject::Find("Paddle")->transform()->position() + Vector3(0, 0, 1.3f));
  Advance(0.5f);
  ASSERT_TRUE(ChangeSpeed::IsEffectAlreadyInProgress.get());
  GameBreakManager::instance->get()->Restart();
  Step(2);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(ChangeSpeed::IsEffectAlreadyInProgress.get());
  auto* fourth = DropOnPaddle<ChangeSpeed>("PowerUpSlow");
  fourth->transform()->SetPosition(GameObject::Find("Paddle")->transform()->position() + Vector3(0, 0, 1.3f));
  Advance(1.0f);
  EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(BreakoutPartsTest, PickupHitAndMusicPitchesFollowTheTimeScale) {
  Start("GameBreakout");
  Time::SetTimeScale(0.5f);
  auto* size = DropOnPaddle<ChangeSize>("PowerUpSize");
  size->transform()->SetPosition(GameObject::Find("Paddle")->transform()->position() + Vector3(0, 0, 1.3f));
  Advance(1.0f);
  ASSERT_TRUE(Picked(size));
  EXPECT_EQ(size->GetComponent<AudioSource>()->pitch(), 0.5f);
  EXPECT_EQ(size->GetComponent<AudioSource>()->oneShotCount(), 1);
  GameObject* paddle = GameObject::Find("Paddle");
  // The handler is called with an empty collision, as only the pitch it sets is of interest and no
  // real contact is needed.
  paddle->GetComponent<PlaySoundOnHit_Simple>()->OnCollisionEnter(Collision{});
  EXPECT_EQ(paddle->GetComponent<AudioSource>()->pitch(), 0.5f);
  AudioSource* music = GameObject::Find("Backdrop")->GetComponent<AudioSource>();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop());
  EXPECT_EQ(music->pitch(), 0.5f);
  Time::SetTimeScale(0.75f);
  // The music takes up a changed scale within a single frame, in the middle of playing.
  Step();
  EXPECT_EQ(music->pitch(), 0.75f);
}

TEST_F(BreakoutPartsTest, HitPitchesClimbInStepsAndWrapAfterTheTop) {
  GameObject* block = Make("Block");
  auto* pitch = block->GetComponent<PlaySoundOnHit_Pitch>();
  std::vector<float> seen;
  for (int i = 0; i < 8; ++i) {
    pitch->OnCollisionEnter(Collision{});
    seen.push_back(block->GetComponent<AudioSource>()->pitch());
  }
  // The first hit already sounds one step of 0.05 above 1. The sixth reaches 1.3, the seventh
  // falls back to 1.0 where 1.35 would have come next, and the eighth climbs again.
  const std::vector<float> expected = {1.05f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.0f, 1.05f};
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5f) << i;
}

TEST_F(BreakoutPartsTest, AnExtraBallLaunchesTowardThePointerAndTheFailureWaitsForIt) {
  Start("GameBreakout");
  auto* game = GameBreakManager::instance->get();
  // The aim lies up and to the right of the paddle, which is why both velocity components are
  // expected to be positive at the end.
  const Vector3 aim = Camera::main()->WorldToScreenPoint(Vector3(12, 0, 10));
  QueueTouch(0, TouchPhase::Began, aim.x, aim.y);
  Step();
  GameObject* first = Find<Ball>()->gameObject();
  first->transform()->SetPosition(Vector3(-15, 0, -17));  // on its way out through "Bottom"
  first->GetComponent<Rigidbody>()->SetVelocity(Vector3(0, 0, -25));
  auto* extra = DropOnPaddle<ExtraBall>("PowerUpBall");
  extra->transform()->SetPosition(GameObject::Find("Paddle")->transform()->position() + Vector3(0, 0, 1.3f));
  for (int i = 0; i < 20; ++i) {
    // The touch is held on the aim point in every frame, because the extra ball heads for wherever
    // the pointer is. It is never released: the paddle ignores the first press, so it stays under
    // the falling power-up.
    QueueTouch(0, TouchPhase::Stationary, aim.x, aim.y);
    Step();
  }
  ASSERT_TRUE(Picked(extra));
  std::vector<Ball*> balls = FindObjectsOfType<Ball>();
  ASSERT_EQ(balls.size(), 1u);  // the first went through "Bottom"
  // By now the first ball is destroyed, so its pointer serves for comparing addresses only and
  // must not be dereferenced.
  EXPECT_NE(balls[0]->gameObject(), first);
  EXPECT_EQ(game->currentState(), GameState::Playing);
  const Vector3 v = balls[0]->GetComponent<Rigidbody>()->velocity();
  EXPECT_NEAR(v.magnitude(), 25.0f, 1e-3f);
  EXPECT_GT(v.x, 0.0f);
  EXPECT_GT(v.z, 0.0f);
}

TEST_F(BreakoutPartsTest, AFlashDuringAFlashStartsOverAndEndsOnTheOriginalColour) {
  Start("GameBreakout");
  Camera* cam = Camera::main();
  auto* flash = cam->GetComponent<ScreenFlash>();
  // Taken before any flash, so the end of the test can tell a true return from one that merely
  // restores a colour picked up midway.
  const Color original = cam->backgroundColor();
  EXPECT_EQ(flash->originalColor(), original);
  flash->Flash();
  EXPECT_EQ(cam->backgroundColor(), Color::white());
  Step(4);  // past the first 0.05 s
  EXPECT_EQ(cam->backgroundColor(), original);
  // The first flash is still running here, in its pause on the original colour, so this call has
  // to replace it.
  flash->Flash();
  EXPECT_EQ(cam->backgroundColor(), Color::white());
  Step(2);
  EXPECT_EQ(cam->backgroundColor(), Color::white());  // the restarted flash is still in its first step
  Advance(0.3f);
  EXPECT_EQ(cam->backgroundColor(), original);
}

TEST_F(BreakoutPartsTest, AShakeSettlesWithinTwoSecondsAtSixtyAndThirtyFrames) {
  for (const float fps : {60.0f, 30.0f}) {
    SCOPED_TRACE(fps);
    GameObject* go = Make("BreakoutBackdrop");
    auto* shaker = go->GetComponent<ScreenShaker>();
    Step(1, 1.0f / fps);
    shaker->Shake(Vector3(10, 0, 0));
    float peak = 0.0f;
    // Two seconds at either rate, 120 or 60 frames. The peak proves that the shake moved the
    // object at all; without it an object that stood still would count as settled.
    for (int i = 0; i < static_cast<int>(2 * fps); ++i) {
      Step(1, 1.0f / fps);
      peak = std::max(peak, std::fabs(go->transform()->position().x));
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(std::fabs(go->transform()->position().x), 0.01f);
    EXPECT_EQ(go->transform()->position().z, 0.0f);
    // The push was along x alone, so the height of the prefab and its z must come through exactly
    // unchanged.
    EXPECT_EQ(go->transform()->position().y, -20.0f);
    GameObject::DestroyImmediate(go);
  }
}

TEST_F(BreakoutPartsTest, ScrollingUVsMoveTheNamedOffsetsByTheRate) {
  GameObject* go = Make("BreakoutBackdrop");
  auto* scroll = go->transform()->Find("Sky")->gameObject()->GetComponent<ScrollingUVs>();
  scroll->uvAnimationRate = Vector2(1, 0);
  Advance(1.0f);
  auto material = scroll->GetComponent<Renderer>()->material();
  // A rate of 1 per second over one second gives an offset of 1, and both named textures get the
  // same.
  EXPECT_NEAR(material->GetTextureOffset("_MainTex").x, 1.0f, 1e-4f);
  EXPECT_EQ(material->GetTextureOffset("_MainTex").y, 0.0f);
  EXPECT_NEAR(material->GetTextureOffset("_BumpMap").x, 1.0f, 1e-4f);
  // A hidden renderer keeps its offsets while the scroll goes on.
  scroll->GetComponent<Renderer>()->SetEnabled(false);
  Advance(0.5f);
  EXPECT_NEAR(material->GetTextureOffset("_MainTex").x, 1.0f, 1e-4f);
  // Half a second more brings the running offset to 1.5 while the material stays at 1.
  EXPECT_NEAR(scroll->uvOffset().x, 1.5f, 1e-3f);
}

TEST_F(BreakoutPartsTest, ASwarmMakesItsBirdsWithinItsRadius) {
  GameObject* go = Make("BreakoutBackdrop");
  Transform* swarm = go->transform()->Find("SwarmCenter/Swarm");
  ASSERT_NE(swarm, nullptr);
  Step();
  auto* s = swarm->gameObject()->GetComponent<Swarm>();
  // The birds are made in the single step above and become children of the swarm, so counting
  // children counts birds.
  ASSERT_EQ(swarm->childCount(), s->birdsCount);
  for (Transform* bird : swarm->children()) {
    const Vector3 d = bird->position() - swarm->position();  // before the first fixed step moves anything
    for (float v : {d.x, d.y, d.z}) {
      // Offsets run from 0 to the radius on each axis and are never negative, so the birds fill a
      // cube with the swarm's position at one corner, not a ball around it.
      EXPECT_GE(v, -1e-4f);
      EXPECT_LE(v, s->swarmRadius + 1e-4f);
    }
  }
}

TEST_F(BreakoutPartsTest, ABirdPicksItsNextAnimationOncePerReturnToNewAnim) {
  GameObject* go = Make("BreakoutBird");
  auto* bird = go->GetComponent<Bird>();
  Animator* anim = go->GetComponent<Animator>();
  int picks = 0, returns = 0;
  std::string last = "NewAnim";
  for (int i = 0; i < 60 * 30; ++i) {
    // Cleared before every frame, so a line found after the step was written in that step and is
    // counted once.
    Debug::ClearEntries();
    Step();
    const std::string now = anim->GetCurrentAnimatorStateInfo(0).name;
    // Only the frame that arrives in the state counts, not those that stay in it. Since the name
    // starts out as "NewAnim", the bird's first state is not taken for a return.
    if (now == "NewAnim" && last != "NewAnim") ++returns;
    last = now;
    for (const std::string& line : LogLines()) {
      if (line.rfind("info Bird anim: ", 0) != 0) continue;
      ++picks;
      // The prefix is 16 characters long, so the number starts right after it. The range includes
      // animCount itself.
      const int n = std::stoi(line.substr(16));
      EXPECT_GE(n, 0);
      EXPECT_LE(n, bird->animCount);
      EXPECT_EQ(anim->GetInteger("AnimNum"), n);
    }
  }
  EXPECT_GT(returns, 0);
  // One pick for every return; the last return may pick in the frame after the run.
  EXPECT_GE(picks, returns);
  // One pick more than the returns is allowed, which leaves room for a pick made in the starting
  // state.
  EXPECT_LE(picks, returns + 1);
}

TEST_F(BreakoutPartsTest, CameraBehaviorsStaysWithinItsBoundsInvertedOrNot) {
  struct Case {
    bool invert;
    float left, right, top, bottom;
  } const cases[] = {{false, -5, 5, -3, 3}, {true, 5, -5, 3, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.invert);
    GameObject* go = Make("BreakoutBackdrop");
    auto* pan = go->transform()->Find("BackdropCamera")->gameObject()->GetComponent<CameraBehaviors>();
    pan->InvertX = pan->InvertZ = c.invert;
    pan->BoundLeft = c.left;
    pan->BoundRight = c.right;
    pan->BoundTop = c.top;
    pan->BoundBottom = c.bottom;
    // The inverted case swaps the bounds, with left at 5 and right at -5, so the range is taken
    // from the smaller and the larger of each pair.
    const float lo = std::min(c.left, c.right), hi = std::max(c.left, c.right);
    const float zlo = std::min(c.top, c.bottom), zhi = std::max(c.top, c.bottom);
    for (KeyCode key : {KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::LeftArrow, KeyCode::DownArrow}) {
      KeyDown(key);
      for (int i = 0; i < 120; ++i) {
        Step();
        const Vector3 p = pan->transform()->position();
        // Checked in every frame while the key is held, so going past an edge fails even if the
        // next frame would pull the camera back.
        ASSERT_GE(p.x, lo);
        ASSERT_LE(p.x, hi);
        ASSERT_GE(p.z, zlo);
        ASSERT_LE(p.z, zhi);
      }
      KeyUp(key);
      Step();
    }
    GameObject::DestroyImmediate(go);
  }
}

}  // namespace
