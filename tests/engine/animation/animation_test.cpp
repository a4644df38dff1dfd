#include "engine/animation/animation.h"

#include "engine/core/game_object.h"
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
  EXPECT_LT(a->time(), partway);

  a->Stop();
  EXPECT_FALSE(a->isPlaying());
  Step();
  EXPECT_EQ(a->time(), 0.0f);
}

TEST_F(AnimationTest, ClipsEndAtTheirLengthUnlessTheyLoopAndUnknownNamesChangeNothing) {
  Animation* a = MakeAnimation();
  a->Play("Pop");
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
