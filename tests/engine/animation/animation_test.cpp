/*
 * Drives an Animation component frame by frame in a headless world and reads back its clip, its
 * time and the rotation it leaves on the object. The fixture supplies one clip that ends and one
 * that loops, and the rotation test builds its own. Time moves only through Step, so each check
 * depends on the steps taken before it.
 */
#include "engine/animation/animation.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "tests/support/headless_test.h"

namespace {

class AnimationTest : public HeadlessTest {
 protected:
  Animation* MakeAnimation() {
    auto* a = GameObject::Create("Message")->AddComponent<Animation>();
    a->AddClip({"Pop", 1.0f, false});
    a->AddClip({"Spin", 0.5f, true});
    return a;
  }
};

TEST_F(AnimationTest, PlayRestartsTheClipFromItsStartAndStopEndsIt) {
  Animation* a = MakeAnimation();
  ASSERT_TRUE(a->Play());
  EXPECT_TRUE(a->IsPlaying("Pop"));
  Step(3);
  const float partway = a->time();
  EXPECT_GT(partway, 0.0f);

  EXPECT_TRUE(a->Play("Pop"));  // the same clip again starts over
  EXPECT_EQ(a->time(), 0.0f);
  Step();
  // One step after the restart must read less than the three steps before it; a clip that had run
  // on would be at four.
  EXPECT_LT(a->time(), partway);

  a->Stop();
  EXPECT_FALSE(a->isPlaying());
  Step();
  EXPECT_EQ(a->time(), 0.0f);
}

TEST_F(AnimationTest, ClipsEndAtTheirLengthUnlessTheyLoopAndUnknownNamesChangeNothing) {
  Animation* a = MakeAnimation();
  a->Play("Pop");
  // 1.2 s in all, past the 1 s clip; the same steps take the looping 0.5 s clip round more than
  // twice.
  Step(2, 0.6f);
  EXPECT_FALSE(a->isPlaying());

  a->Play("Spin");
  Step(2, 0.6f);
  EXPECT_TRUE(a->IsPlaying("Spin"));

  EXPECT_FALSE(a->Play("Missing"));
  EXPECT_TRUE(a->IsPlaying("Spin"));
}

TEST_F(AnimationTest, NothingMovesAtTimeScaleZero) {
  Animation* a = MakeAnimation();
  a->Play("Pop");
  world().time().timeScale = 0.0f;
  Step(4, 0.5f);
  EXPECT_TRUE(a->IsPlaying("Pop"));
  EXPECT_EQ(a->time(), 0.0f);
}

}  // namespace

namespace {

TEST_F(AnimationTest, AClipWithRotationKeysTurnsTheObjectAndLeavesTheEndPose) {
  auto* a = GameObject::Create("Block")->AddComponent<Animation>();
  AnimationClip woggle{"Woggle", 0.5f, false, {}};
  woggle.rotationKeys = {{0.0f, Quaternion::identity()},
                         {0.25f, Quaternion::Euler(0, 20, 0)},
                         {0.5f, Quaternion::Euler(0, 10, 0)}};
  a->AddClip(woggle);
  EXPECT_EQ(a->GetClip("Woggle")->length, 0.5f);
  EXPECT_EQ(a->GetClip("Wobble"), nullptr);
  // Halfway between the keys at 0 and 0.25, so half of the 20 degree turn.
  EXPECT_TRUE(Quaternion::Angle(woggle.RotationAt(0.125f), Quaternion::Euler(0, 10, 0)) < 1e-3f);
  EXPECT_TRUE(woggle.RotationAt(-1.0f) == Quaternion::identity());
  a->Play("Woggle");
  Step(1, 0.25f);
  EXPECT_LT(Quaternion::Angle(a->transform()->localRotation(), Quaternion::Euler(0, 20, 0)), 1e-3f);
  Step(2, 0.25f);  // past the end: stopped at the last key
  EXPECT_FALSE(a->isPlaying());
  EXPECT_LT(Quaternion::Angle(a->transform()->localRotation(), Quaternion::Euler(0, 10, 0)), 1e-3f);
  // Scaled time: at a scale of 0 the clip stands still.
  a->Play("Woggle");
  Time::SetTimeScale(0.0f);
  Step(5, 0.25f);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_EQ(a->time(), 0.0f);
}

}  // namespace
