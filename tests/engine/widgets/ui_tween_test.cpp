/*
 * Checks tweens that move, fade or turn an object over time. A test sets from, to and duration,
 * calls ResetToBeginning to apply the start value and PlayForward to run, then steps frames of a
 * chosen length. The tween factor goes from 0 to 1 on scaled time, and at the end a one-shot tween
 * runs its finish bindings once. Those bindings write to g_calls, which SetUp clears, while
 * ping-pong tweens swing back and forth without finishing.
 */
#include "engine/widgets/ui_tween.h"

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "tests/support/headless_test.h"
#include "tests/support/math_assertions.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;

class Panel : public Behaviour {
 public:
  void Done() { g_calls.push_back("Done " + gameObject()->name()); }
  void HideLabel() {
    g_calls.push_back("HideLabel");
    // The label is set in just one test, so the check lets the others leave it null.
    if (label) label->SetActive(false);
  }
  static void RegisterMethods(MethodTable& t) { t.Add("HideLabel", &Panel::HideLabel); }
  GameObject* label = nullptr;
};

class UITweenTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_calls.clear();
    panel_ = GameObject::Create("Panel")->AddComponent<Panel>();
  }
  UITweenPosition* MakeMove(Vector3 from, Vector3 to, float duration) {
    auto* t = GameObject::Create("Mover")->AddComponent<UITweenPosition>();
    t->from = from;
    t->to = to;
    t->duration = duration;
    // Every mover reports to the same panel, so the length of g_calls is the number of finished
    // plays.
    t->AddOnFinished(panel_, &Panel::Done);
    return t;
  }
  Panel* panel_ = nullptr;
};

TEST_F(UITweenTest, APositionTweenMovesLinearlyAndEndsExactlyOnItsEnd) {
  const Vector3 from(-120.3f, 40.1f, 0.0f);
  const Vector3 to(35.7f, -210.9f, 0.0f);
  UITweenPosition* t = MakeMove(from, to, 1.0f);
  t->ResetToBeginning();
  EXPECT_EQ(t->transform()->localPosition(), from);
  t->PlayForward();
  Step(1, 0.25f);
  EXPECT_TRUE(mathtest::Near(t->transform()->localPosition(), Vector3::Lerp(from, to, 0.25f)));
  Step(2, 0.25f);
  EXPECT_TRUE(mathtest::Near(t->transform()->localPosition(), Vector3::Lerp(from, to, 0.75f)));
  EXPECT_TRUE(g_calls.empty());
  EXPECT_TRUE(t->isPlaying());

  Step(1, 0.4f);  // overshoots the end
  // Compared exactly, unlike the steps before: 0.75 plus 0.4 passes the end, and the position must
  // be the given end value without interpolation rounding.
  EXPECT_EQ(t->transform()->localPosition(), to);
  EXPECT_FLOAT_EQ(t->tweenFactor(), 1.0f);
  EXPECT_FALSE(t->isPlaying());
  Step(5, 0.25f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Done Panel"}));
}

TEST_F(UITweenTest, EachPlayFinishesOnceAndAResetMidPlayStartsOver) {
  UITweenPosition* t = MakeMove(Vector3::zero(), Vector3(100, 0, 0), 1.0f);
  t->ResetToBeginning();
  t->PlayForward();
  Step(3, 0.25f);
  // 0.75 s have run. Without the restart the next three steps would reach 1.5 s and finish, but
  // with it they stop at 0.75, which is x 75.
  t->ResetToBeginning();  // still playing, from the start again
  EXPECT_EQ(t->transform()->localPosition(), Vector3::zero());
  Step(3, 0.25f);
  EXPECT_TRUE(mathtest::Near(t->transform()->localPosition(), Vector3(75, 0, 0)));
  EXPECT_TRUE(g_calls.empty());
  Step(1, 0.25f);
  EXPECT_EQ(g_calls.size(), 1u);

  // A second play from the end finishes at the next advance; a reset and play runs the full length.
  t->PlayForward();
  // A step of zero seconds is enough, because the factor already stands at 1.
  Step(1, 0.0f);
  EXPECT_EQ(g_calls.size(), 2u);
  t->ResetToBeginning();
  t->PlayForward();
  Step(3, 0.25f);
  EXPECT_EQ(g_calls.size(), 2u);
  Step(1, 0.25f);
  EXPECT_EQ(g_calls.size(), 3u);
}

TEST_F(UITweenTest, AnAlphaTweenFadesEveryWidgetOnItsObjectOnly) {
  GameObject* label = GameObject::Create("Label");
  auto* text = label->AddComponent<UILabel>();
  auto* icon = label->AddComponent<UISprite>();
  auto* other = GameObject::Create("Other")->AddComponent<UILabel>();
  auto* fade = label->AddComponent<UITweenAlpha>();
  fade->from = 1.0f;
  fade->to = 0.0f;
  fade->duration = 1.0f;
  // An alpha unlike either end shows that the reset itself writes the start value, before anything
  // plays.
  text->SetAlpha(0.3f);
  fade->ResetToBeginning();
  EXPECT_FLOAT_EQ(text->alpha(), 1.0f);
  fade->PlayForward();
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(text->alpha(), 0.75f);
  EXPECT_FLOAT_EQ(icon->alpha(), 0.75f);
  Step(3, 0.25f);
  EXPECT_EQ(text->alpha(), 0.0f);
  EXPECT_EQ(icon->alpha(), 0.0f);
  EXPECT_EQ(other->alpha(), 1.0f);
}

TEST_F(UITweenTest, ADisabledTweenOrOneOnAnInactiveObjectStays) {
  UITweenPosition* t = MakeMove(Vector3::zero(), Vector3(100, 0, 0), 1.0f);
  t->ResetToBeginning();
  t->PlayForward();
  Step(1, 0.25f);
  t->SetEnabled(false);
  // These four steps add up to the full second, so a tween that went on running would have
  // finished. The factor must hold at 0.25, and the same is checked below for an inactive object.
  Step(4, 0.25f);
  EXPECT_FLOAT_EQ(t->tweenFactor(), 0.25f);
  t->SetEnabled(true);
  t->gameObject()->SetActive(false);
  Step(4, 0.25f);
  EXPECT_FLOAT_EQ(t->tweenFactor(), 0.25f);
  EXPECT_TRUE(g_calls.empty());
  t->gameObject()->SetActive(true);
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(t->tweenFactor(), 0.5f);
  EXPECT_TRUE(t->isPlaying());
}

TEST_F(UITweenTest, ScaledTimeDrivesTweensAndAZeroDurationEndsAtOnce) {
  UITweenPosition* slow = MakeMove(Vector3::zero(), Vector3(100, 0, 0), 1.0f);
  UITweenPosition* instant = MakeMove(Vector3::zero(), Vector3(0, 50, 0), 0.0f);
  slow->PlayForward();
  Time::SetTimeScale(0.5f);
  // Half a second at scale 0.5 is 0.25 s of game time, a quarter of the one second duration.
  Step(1, 0.5f);
  EXPECT_FLOAT_EQ(slow->tweenFactor(), 0.25f);
  Time::SetTimeScale(0.0f);
  instant->PlayForward();
  // With the scale at 0 no game time passes, so the slow tween stands still, yet the zero duration
  // one must still reach its end and finish.
  Step(1, 0.5f);
  EXPECT_FLOAT_EQ(slow->tweenFactor(), 0.25f);
  EXPECT_EQ(instant->transform()->localPosition(), Vector3(0, 50, 0));
  EXPECT_EQ(g_calls.size(), 1u);  // only the instant one
}

TEST_F(UITweenTest, FinishBindingsRunInOrderSkippingGoneTargets) {
  GameObject* label = GameObject::Create("Label");
  auto* fade = label->AddComponent<UITweenAlpha>();
  fade->from = 1.0f;
  fade->to = 0.0f;
  fade->duration = 0.5f;
  Panel* gone = GameObject::Create("Gone")->AddComponent<Panel>();
  fade->AddOnFinished(gone, &Panel::Done);
  fade->AddOnFinished(panel_, "HideLabel");  // deactivates the tween's own object
  // This binding comes after the one that deactivates the tween's object and must still run, so
  // the list isn't cut short by that.
  fade->AddOnFinished(panel_, &Panel::Done);
  fade->AddOnFinished(panel_, "Missing");
  panel_->label = label;
  Object::DestroyImmediate(gone->gameObject());
  fade->PlayForward();
  Step(1, 0.5f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"HideLabel", "Done Panel"}));
  EXPECT_FALSE(label->activeSelf());
  EXPECT_TRUE(Logged(LogLevel::Error, "UITween 'Label': 'Panel' has no method 'Missing'"));
}

TEST_F(UITweenTest, ATweenBuiltOnAnInactiveObjectMovesOnceItIsActive) {
  world().BeginBuild();
  GameObject* label = GameObject::Create("Label");
  label->SetActive(false);
  auto* fade = label->AddComponent<UITweenAlpha>();
  auto* text = label->AddComponent<UILabel>();
  fade->from = 1.0f;
  fade->to = 0.0f;
  world().EndBuild();
  EXPECT_FALSE(fade->awoken());

  // Both calls come before the tween has awoken, and the play request must be kept until the
  // object becomes active.
  fade->ResetToBeginning();
  fade->PlayForward();
  Step(2, 0.25f);
  EXPECT_EQ(text->alpha(), 1.0f);
  label->SetActive(true);
  Step(2, 0.25f);
  // Time spent inactive doesn't count: the two steps since activation give 0.5 s. The duration was
  // left at its default, so half the fade here means a default of one second.
  EXPECT_FLOAT_EQ(text->alpha(), 0.5f);
}

TEST_F(UITweenTest, ADestroyedTweenLeavesTheSystem) {
  UITweenPosition* t = MakeMove(Vector3::zero(), Vector3(1, 0, 0), 1.0f);
  t->PlayForward();
  Object::Destroy(t->gameObject());
  Step(1, 0.25f);
  // Together with the step before this passes the one second duration, so a tween still being
  // advanced would have called Done.
  Step(4, 0.25f);
  EXPECT_TRUE(g_calls.empty());
}

}  // namespace

// The rotation tween in both styles, on scaled time.
class UITweenRotationTest : public HeadlessTest {
 protected:
  UITweenRotation* MakeTurn(UITween::Style style) {
    auto* t = GameObject::Create("liwu")->AddComponent<UITweenRotation>();
    t->from = Vector3(0, 0, -10);
    t->to = Vector3(0, 0, 10);
    t->duration = 0.5f;
    t->style = style;
    return t;
  }
  // Euler angles can come back in the 0 to 360 range, where -10 reads as 350. Taking off 360 above
  // 180 gives -10 again, so the tests can compare signed angles.
  static float Z(const UITween* t) {
    const float z = t->transform()->localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  }
};

TEST_F(UITweenRotationTest, OnceTurnsLinearlyAndFinishesOnItsEnd) {
  UITweenRotation* t = MakeTurn(UITween::Style::Once);
  t->ResetToBeginning();
  EXPECT_NEAR(Z(t), -10.0f, 1e-3f);
  t->PlayForward();
  // 0.125 s of 0.5 s is a factor of 0.25, and -10 + 20 * 0.25 is -5.
  Step(1, 0.125f);
  EXPECT_NEAR(Z(t), -5.0f, 1e-3f);
  Step(1, 0.5f);
  EXPECT_NEAR(Z(t), 10.0f, 1e-3f);
  EXPECT_FALSE(t->isPlaying());
}

TEST_F(UITweenRotationTest, PingPongSwingsUntilDisabledWhichFreezesIt) {
  UITweenRotation* t = MakeTurn(UITween::Style::PingPong);
  bool finished = false;
  struct Flag : Behaviour {
    bool* f = nullptr;
    void Set() { *f = true; }
  };
  auto* flag = t->gameObject()->AddComponent<Flag>();
  flag->f = &finished;
  t->AddOnFinished(flag, &Flag::Set);
  t->ResetToBeginning();
  t->PlayForward();
  // Out in 0.5 s, back in the next 0.5 s, out again: factor 0.5, 1, 0.5, 0, 0.5 ...
  const float expected[] = {0.0f, 10.0f, 0.0f, -10.0f, 0.0f, 10.0f, 0.0f};
  // Each 0.25 s step moves the factor by 0.5, and z is -10 + 20 * factor, so the swing passes 0 on
  // the way to either end.
  for (float z : expected) {
    Step(1, 0.25f);
    EXPECT_NEAR(Z(t), z, 1e-3f);
  }
  EXPECT_TRUE(t->isPlaying());
  EXPECT_FALSE(finished);

  t->SetEnabled(false);
  Step(4, 0.25f);
  EXPECT_NEAR(Z(t), 0.0f, 1e-3f);  // frozen where it stood (factor 0.5)
  t->SetEnabled(true);
  // The swing was on its way back from 10 when it was disabled, so going on to -10 shows that the
  // direction is kept along with the factor.
  Step(1, 0.25f);
  EXPECT_NEAR(Z(t), -10.0f, 1e-3f);  // and it goes on from there
}

TEST_F(UITweenRotationTest, PingPongRunsOnScaledTimeAndAResetStartsItOver) {
  UITweenRotation* t = MakeTurn(UITween::Style::PingPong);
  t->ResetToBeginning();
  t->PlayForward();
  Step(1, 0.25f);
  Step(1, 0.25f);  // at the end: z 10, on the way back
  // At this point the factor is 1 and the swing is about to turn, so the reset has to restore the
  // outward direction as well as the start angle.
  t->ResetToBeginning();
  EXPECT_NEAR(Z(t), -10.0f, 1e-3f);
  Step(1, 0.25f);
  EXPECT_NEAR(Z(t), 0.0f, 1e-3f);  // swinging out again, not back
  Time::SetTimeScale(0.0f);
  Step(3, 0.25f);
  EXPECT_NEAR(Z(t), 0.0f, 1e-3f);
  Time::SetTimeScale(1.0f);
}
