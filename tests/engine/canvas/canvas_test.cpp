/*
 * Exercises the canvas by building small scenes and sending simulated touches through them. A
 * touch is matched against element rectangles, the topmost target is found, and the button on it
 * or on its parent calls its listeners; Screen2 records those calls as text, so a test can compare
 * both content and order. The slider and text tests need no canvas and check how out-of-range
 * values are handled. Screen y grows upwards, and rectangles leave out their max edges.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/slider.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "tests/support/headless_test.h"
#include "tests/support/math_assertions.h"

#include <limits>
#include <string>
#include <vector>

namespace {

// Listener target with one method for each kind of argument a button can pass. Entries pile up in
// calls until a test clears them.
class Screen2 : public Behaviour {
 public:
  std::vector<std::string> calls;
  void Plain() { calls.push_back("Plain"); }
  void Number(int n) { calls.push_back("Number " + std::to_string(n)); }
  void Word(const std::string& s) { calls.push_back("Word " + s); }
  void Sender(GameObject* go) { calls.push_back("Sender " + (go ? go->name() : std::string("null"))); }
};

class CanvasTest : public HeadlessTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, before this fixture creates objects.
    HeadlessTest::SetUp();
    canvas_ = GameObject::Create("Canvas")->AddComponent<Canvas>();
    screen_ = GameObject::Create("Screen")->AddComponent<Screen2>();
  }
  // An element of `size` whose pivot stands at `at` (pivot in the middle) under `parent`.
  GameObject* Element(const std::string& name, Vector2 at, Vector2 size, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    // Without a parent the element hangs directly under the canvas, so its position is then also
    // its screen position in these tests.
    go->transform()->SetParent(parent ? parent : canvas_->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(at);
    return go;
  }
  Button* MakeButton(const std::string& name, Vector2 at, Vector2 size) {
    GameObject* go = Element(name, at, size);
    // The Image gives the button a surface that a tap can hit; the button then takes the click.
    go->AddComponent<Image>();
    return go->AddComponent<Button>();
  }
  Canvas* canvas_ = nullptr;
  Screen2* screen_ = nullptr;
};

TEST_F(CanvasTest, RectanglesFollowPivotSizeAndParents) {
  GameObject* panel = Element("Panel", {400.0f, 300.0f}, {200.0f, 100.0f});
  GameObject* child = Element("Child", {-50.0f, 10.0f}, {20.0f, 40.0f}, panel->transform());
  auto* rt = child->GetComponent<RectTransform>();
  rt->pivot = {0.0f, 1.0f};
  // The child's pivot is its top-left corner, at (400 - 50, 300 + 10) = (350, 310). Its height of
  // 40 extends downwards, which puts the lower-left corner at (350, 270).
  const Rect r = rt->screenRect();
  EXPECT_TRUE(mathtest::Near(r.position(), Vector2(350.0f, 270.0f)));
  EXPECT_TRUE(mathtest::Near(r.size(), Vector2(20.0f, 40.0f)));

  // Offsets are the corners relative to the parent's middle: min is the anchored position less
  // pivot times size, (-50, 10 - 40), and max is min plus size.
  EXPECT_TRUE(mathtest::Near(rt->offsetMin(), Vector2(-50.0f, -30.0f)));
  EXPECT_TRUE(mathtest::Near(rt->offsetMax(), Vector2(-30.0f, 10.0f)));
  rt->SetOffsetMax({0.0f, 20.0f});  // the lower-left corner stays
  EXPECT_TRUE(mathtest::Near(rt->offsetMin(), Vector2(-50.0f, -30.0f)));
  EXPECT_TRUE(mathtest::Near(rt->sizeDelta, Vector2(50.0f, 50.0f)));
  // Now the upper-right corner stays and the size grows to 60 by 60. The anchored position follows
  // the top-left pivot, hence (-60, 20).
  rt->SetOffsetMin({-60.0f, -40.0f});
  EXPECT_TRUE(mathtest::Near(rt->offsetMax(), Vector2(0.0f, 20.0f)));
  EXPECT_TRUE(mathtest::Near(rt->anchoredPosition(), Vector2(-60.0f, 20.0f)));
}

TEST_F(CanvasTest, ATapClicksTheTopmostButtonUnderItOnly) {
  Button* below = MakeButton("Below", {100.0f, 100.0f}, {100.0f, 100.0f});
  Button* above = MakeButton("Above", {130.0f, 100.0f}, {100.0f, 100.0f});
  below->AddListener(screen_, &Screen2::Word, std::string("below"));
  above->AddListener(screen_, &Screen2::Word, std::string("above"));

  struct Case {
    float x, y;
    std::vector<std::string> calls;
  };
  // Below covers x 50 to 150 and Above x 80 to 180, both with y 50 to 150. At (150, 150) x is
  // still inside Above, but y lies on the excluded edge.
  const std::vector<Case> cases = {
      {90.0f, 100.0f, {"Word above"}},   // both hold it: the later one is drawn on top
      {60.0f, 100.0f, {"Word below"}},   // only the lower one
      {49.0f, 100.0f, {}},               // outside both
      {150.0f, 150.0f, {}},              // the max edge is outside (half-open)
      {179.0f, 149.0f, {"Word above"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    screen_->calls.clear();
    Tap(c.x, c.y);
    EXPECT_EQ(screen_->calls, c.calls);
  }

  // A child text (not a raycast target) on the upper button lets the hit through to the button below it.
  GameObject* label = Element("Label", {0.0f, 0.0f}, {100.0f, 100.0f}, above->transform());
  label->AddComponent<Text>()->SetText("go");
  screen_->calls.clear();
  // The label covers the same rectangle as Above, and the tap still reaches Above through that
  // button's own image.
  Tap(90.0f, 100.0f);
  EXPECT_EQ(screen_->calls, std::vector<std::string>{"Word above"});
  // An image child is a target and reaches its parent's button.
  Element("Icon", {0.0f, 0.0f}, {10.0f, 10.0f}, above->transform())->AddComponent<Image>();
  screen_->calls.clear();
  // The icon spans 125 to 135 by 95 to 105, so this tap lands on it. It has no button of its own,
  // and the click goes up to its parent.
  Tap(130.0f, 100.0f);
  EXPECT_EQ(screen_->calls, std::vector<std::string>{"Word above"});
}

TEST_F(CanvasTest, ButtonsPassNothingANumberAWordOrAnObjectInOrder) {
  Button* b = MakeButton("7", {50.0f, 50.0f}, {40.0f, 40.0f});
  b->AddListener(screen_, &Screen2::Plain);
  b->AddListener(screen_, &Screen2::Number, 3);
  b->AddListener(screen_, &Screen2::Word, std::string("https://example.invalid"));
  b->AddListener(screen_, &Screen2::Sender, b->gameObject());
  // One tap calls the listeners in the order they were added, with the arguments given at that
  // time. Sender records the object's name, here "7".
  Tap(50.0f, 50.0f);
  EXPECT_EQ(screen_->calls,
            (std::vector<std::string>{"Plain", "Number 3", "Word https://example.invalid", "Sender 7"}));

  Button* c = MakeButton("Other", {200.0f, 50.0f}, {40.0f, 40.0f});
  c->AddListener(screen_, &Screen2::Plain);
  // The cast gives the null pointer a class that matches the method. A null target is refused with
  // an error and not stored, so the click list keeps its single entry.
  c->AddListener(static_cast<Screen2*>(nullptr), &Screen2::Plain);
  EXPECT_TRUE(Logged(LogLevel::Error, "Button 'Other': a listener needs a target"));
  EXPECT_EQ(c->onClick().size(), 1u);
}

TEST_F(CanvasTest, NoClickForAButtonThatCannotBeUsedOrAReleaseElsewhere) {
  Button* b = MakeButton("B", {50.0f, 50.0f}, {40.0f, 40.0f});
  b->AddListener(screen_, &Screen2::Plain);

  b->interactable = false;
  Tap(50.0f, 50.0f);
  // Each obstacle is undone before the next is set, so the three are tested one at a time: not
  // interactable, component disabled, canvas inactive.
  b->interactable = true;
  b->SetEnabled(false);
  Tap(50.0f, 50.0f);
  b->SetEnabled(true);
  canvas_->gameObject()->SetActive(false);
  Tap(50.0f, 50.0f);
  canvas_->gameObject()->SetActive(true);
  EXPECT_TRUE(screen_->calls.empty());

  // Pressed on the button, lifted outside it; pressed outside, lifted on it; a cancelled touch.
  QueueTouch(0, TouchPhase::Began, 50.0f, 50.0f);
  // A frame runs after each queued phase, so press and release arrive in separate frames.
  Step();
  QueueTouch(0, TouchPhase::Ended, 300.0f, 300.0f);
  Step();
  QueueTouch(0, TouchPhase::Began, 300.0f, 300.0f);
  Step();
  QueueTouch(0, TouchPhase::Ended, 50.0f, 50.0f);
  Step();
  QueueTouch(0, TouchPhase::Began, 50.0f, 50.0f);
  Step();
  QueueTouch(0, TouchPhase::Canceled, 50.0f, 50.0f);
  Step();
  EXPECT_TRUE(screen_->calls.empty());

  // A normal tap still works, which shows that the silence above came from the obstacles and that
  // the cancelled touch left no press behind.
  Tap(50.0f, 50.0f);
  EXPECT_EQ(screen_->calls, std::vector<std::string>{"Plain"});
}

TEST_F(CanvasTest, ASliderKeepsItsValueInItsRange) {
  auto* s = GameObject::Create("Bar")->AddComponent<Slider>();
  struct Case {
    float set, expected;
  };
  // A new slider runs from 0 to 1. NaN needs its own handling because comparisons with it are
  // false, so an ordinary clamp would let it through.
  for (const Case& c : {Case{0.4f, 0.4f}, Case{1.7f, 1.0f}, Case{-0.2f, 0.0f},
                        Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
    s->SetValue(c.set);
    EXPECT_EQ(s->value(), c.expected) << c.set;
  }
  s->SetValue(0.9f);
  // The bounds are swapped to 0.5 and 2, and 0.9 already lies between them. The next range, 1 to
  // 3, pushes the value up to 1.
  s->SetRange(2.0f, 0.5f);  // ordered, and the value comes into it
  EXPECT_EQ(s->minValue(), 0.5f);
  EXPECT_EQ(s->maxValue(), 2.0f);
  EXPECT_EQ(s->value(), 0.9f);
  s->SetRange(1.0f, 3.0f);
  EXPECT_EQ(s->value(), 1.0f);
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0.0f);
  s->SetValue(2.5f);
  // (2.5 - 1) / (3 - 1) = 0.75.
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0.75f);
}

TEST_F(CanvasTest, TextsKeepAFontSizeAboveZero) {
  auto* t = GameObject::Create("T")->AddComponent<Text>();
  t->SetFontSize(210);
  t->SetFontSize(0);
  // A refused size leaves the last good one in place instead of falling back to a default.
  EXPECT_EQ(t->fontSize(), 210);
  EXPECT_TRUE(Logged(LogLevel::Error, "Text 'T': font size 0 is not above 0"));
  // Text starts out not being a raycast target, which is why a label does not take taps from the
  // button beneath it.
  EXPECT_FALSE(t->raycastTarget);
}

}  // namespace
