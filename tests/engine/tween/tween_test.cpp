/*
 * Checks the easing curves and the move and scale tweens: where an object stands after a number of
 * frames, when the tween ends and who receives its completion call. The fixture's object carries a
 * Mover whose Done method is called by name and records the frame, so doneFrames shows both the
 * timing and the number of completions. Tweens advance on scaled time, and one object runs at most
 * one tween of a kind.
 */
#include "engine/tween/tween.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "tests/support/headless_test.h"
#include "tests/support/math_assertions.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Records its completion calls with the frame they came in; starts a tween from its Update when asked.
class Mover : public Behaviour {
 public:
  std::vector<std::int64_t> doneFrames;
  std::function<void()> startInUpdate;

  void Done() { doneFrames.push_back(Time::frameCount()); }
  void Update() override {
    if (!startInUpdate) return;
    // Moved out and cleared before the call, so the start runs once and could itself set a new
    // one. A moved-from std::function has no guaranteed state, hence the explicit nullptr.
    auto start = std::move(startInUpdate);
    startInUpdate = nullptr;
    start();
  }
  static void RegisterMethods(MethodTable& t) { t.Add("Done", &Mover::Done); }
};

class TweenTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    go_ = GameObject::Create("Tile");
    mover_ = go_->AddComponent<Mover>();
  }
  static TweenOptions Options(float time, Ease ease, std::string oncomplete = "Done") {
    TweenOptions o;
    o.time = time;
    o.ease = ease;
    o.oncomplete = std::move(oncomplete);
    return o;
  }
  GameObject* go_ = nullptr;
  Mover* mover_ = nullptr;
};

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndBackOvershoots) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // easeOutSine at 0.5 is sin(45 degrees), about 0.7071. easeOutBack is already above 1 at the
  // halfway point and comes back to exactly 1 at the end.
  const Case cases[] = {
      {Ease::linear, 0.0f, 0.0f},        {Ease::linear, 0.3f, 0.3f},
      {Ease::linear, 1.0f, 1.0f},        {Ease::easeOutSine, 0.0f, 0.0f},
      {Ease::easeOutSine, 0.5f, 0.70710678f}, {Ease::easeOutSine, 1.0f, 1.0f},
      {Ease::easeOutBack, 0.0f, 0.0f},   {Ease::easeOutBack, 0.5f, 1.0876975f},
      {Ease::easeOutBack, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.ease) << " at " << c.t);
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
  }
}

// 0.05 s at 1/60 s: the frame that starts the tween from Update counts, so it lands in the third.
TEST_F(TweenTest, AMoveStartedInUpdateLandsExactlyInItsThirdFrameAndCompletesOnce) {
  const Vector3 from(2.0f, 2.0f, -0.2f), to(-1.9f, 2.0f, -0.2f);
  go_->transform()->SetPosition(from);
  mover_->startInUpdate = [&] { Tween::MoveTo(go_, to, Options(0.05f, Ease::easeOutSine)); };
  Step();
  const std::int64_t startFrame = Time::frameCount();
  // One frame is a third of 0.05 s, and sin(30 degrees) is 0.5, so x stands halfway between 2 and
  // -1.9, at 0.05.
  const float e1 = std::sin((1.0f / 3.0f) * std::numbers::pi_v<float> / 2.0f);
  EXPECT_TRUE(mathtest::Near(go_->transform()->position(), from + (to - from) * e1, 1e-4f));
  Step();
  EXPECT_TRUE(mover_->doneFrames.empty());
  EXPECT_EQ(Tween::Count(go_), 1);
  Step();
  EXPECT_EQ(go_->transform()->position(), to);
  // The starting frame counts as the first, so the third is startFrame + 2.
  EXPECT_EQ(mover_->doneFrames, std::vector<std::int64_t>{startFrame + 2});
  EXPECT_EQ(Tween::Count(go_), 0);
  Step(5);
  EXPECT_EQ(mover_->doneFrames.size(), 1u);
  EXPECT_EQ(go_->transform()->position(), to);
}

TEST_F(TweenTest, AScaleWithBackEaseOvershootsThenEndsExactlyOnItsTarget) {
  go_->transform()->SetLocalScale(Vector3::zero());
  const Vector3 target(1.0f, 1.0f, 0.1f);
  Tween::ScaleTo(go_, target, Options(0.4f, Ease::easeOutBack));
  float largest = 0.0f;
  for (int i = 0; i < 23; ++i) {
    Step();
    // The scale runs from 0 to 1 in x, so x is the value of the easing curve itself.
    largest = std::max(largest, go_->transform()->localScale().x);
  }
  EXPECT_GT(largest, 1.05f);
  EXPECT_TRUE(mover_->doneFrames.empty());
  Step();  // 24 x 1/60 s = 0.4 s
  EXPECT_EQ(go_->transform()->localScale(), target);
  EXPECT_EQ(mover_->doneFrames.size(), 1u);
}

TEST_F(TweenTest, ANewTweenOfAKindReplacesTheRunningOneAndOtherKindsRunBeside) {
  // Mover has no method called "Missing". If this replaced tween still completed, the call would
  // log an error, which the last line of the test rules out.
  Tween::MoveTo(go_, Vector3(10.0f, 0.0f, 0.0f), Options(1.0f, Ease::linear, "Missing"));
  Tween::ScaleTo(go_, Vector3(2.0f, 2.0f, 2.0f), Options(0.5f, Ease::linear, ""));
  Step(6);
  const Vector3 reached = go_->transform()->position();
  EXPECT_GT(reached.x, 0.0f);
  Tween::MoveTo(go_, Vector3(0.0f, 5.0f, 0.0f), Options(0.1f, Ease::linear));
  // Counting by kind shows that the old move is gone; the count without a kind also includes the
  // running scale.
  EXPECT_EQ(Tween::Count(go_, Tween::kMove), 1);
  EXPECT_EQ(Tween::Count(go_), 2);
  Step(6);
  // The replacement starts from where the first had got to; the first never completes.
  EXPECT_EQ(go_->transform()->position(), Vector3(0.0f, 5.0f, 0.0f));
  EXPECT_EQ(mover_->doneFrames.size(), 1u);
  // Brings the total to 72 frames, or 1.2 s, past the point where the first move would have ended.
  Step(60);
  EXPECT_EQ(go_->transform()->localScale(), Vector3(2.0f, 2.0f, 2.0f));
  EXPECT_EQ(mover_->doneFrames.size(), 1u);
  EXPECT_FALSE(Logged(LogLevel::Error, "Missing"));
}

TEST_F(TweenTest, TweensRunOnScaledTime) {
  Time::SetTimeScale(0.0f);
  Tween::MoveTo(go_, Vector3(1.0f, 0.0f, 0.0f), Options(0.1f, Ease::linear));
  Step(30);
  EXPECT_EQ(go_->transform()->position(), Vector3::zero());
  Time::SetTimeScale(0.5f);
  // 11 frames at half speed give 11/120 s, just short of the 0.1 s needed.
  Step(11);
  EXPECT_TRUE(mover_->doneFrames.empty());
  Step();  // 12 x 1/120 s = 0.1 s of scaled time
  EXPECT_EQ(go_->transform()->position(), Vector3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(mover_->doneFrames.size(), 1u);
}

TEST_F(TweenTest, ADestroyedObjectDropsItsTweensAndAGoneReceiverGetsNoCall) {
  GameObject* other = GameObject::Create("Other");
  TweenOptions o = Options(0.05f, Ease::linear);
  // The object destroyed below plays two parts: it receives the completion of the other object's
  // move and is the target of its own scale.
  o.oncompletetarget = go_;
  Tween::MoveTo(other, Vector3(1.0f, 0.0f, 0.0f), o);
  Tween::ScaleTo(go_, Vector3(3.0f, 3.0f, 3.0f), Options(0.05f, Ease::linear));
  Step();
  // After one frame both 0.05 s tweens are still running. The move must go on to its end although
  // its receiver is gone.
  Object::Destroy(go_);
  Step(5);
  EXPECT_EQ(Tween::Count(go_), 0);
  EXPECT_EQ(Tween::Count(other), 0);
  EXPECT_EQ(other->transform()->position(), Vector3(1.0f, 0.0f, 0.0f));
  // The streamed part is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(LogLines().empty()) << LogLines().front();
}

TEST_F(TweenTest, TheCompletionGoesToTheNamedReceiverAndAMissingMethodIsLogged) {
  GameObject* other = GameObject::Create("Other");
  TweenOptions o = Options(0.0f, Ease::linear);
  o.oncompletetarget = go_;
  Tween::MoveTo(other, Vector3(0.0f, 1.0f, 0.0f), o);
  // With no separate receiver given, the call goes to the tweened object, which is why the error
  // names 'Tile'.
  Tween::MoveTo(go_, Vector3(0.0f, 1.0f, 0.0f), Options(0.0f, Ease::linear, "NoSuchMethod"));
  Step();
  // The single entry comes from the other object's move, since the second tween calls a method
  // that Mover lacks.
  EXPECT_EQ(mover_->doneFrames.size(), 1u);
  EXPECT_EQ(other->transform()->position(), Vector3(0.0f, 1.0f, 0.0f));
  EXPECT_TRUE(Logged(LogLevel::Error, "SendMessage 'NoSuchMethod' has no receiver on 'Tile'"));
}

}  // namespace
