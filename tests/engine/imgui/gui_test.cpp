#include "engine/imgui/gui.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/texture2d.h"
#include "tests/support/headless_test.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;

bool Same(const Matrix4x4& a, const Matrix4x4& b) { return std::equal(std::begin(a.m), std::end(a.m), std::begin(b.m)); }

// Draws one texture each pass after changing the whole GUI state, and can remove itself.
class Painter : public Behaviour {
 public:
  std::string label;
  Color tint = Color::red();
  bool removeSelf = false;

  void OnGUI() override {
    const GUIEventType type = GUI::eventType();
    g_calls.push_back(label + (type == GUIEventType::Layout ? " layout" : type == GUIEventType::Repaint
                                                                              ? " repaint"
                                                                              : " pointer"));
    seen.push_back({GUI::color(), GUI::matrix(), GUI::skin().name});
    GUI::SetColor(tint);
    GUI::SetMatrix(Matrix4x4::Scale(Vector3(2, 2, 1)));
    GUI::SetSkin(std::make_shared<GUISkin>("menu"));
    GUI::DrawTexture(Rect(0, 0, 800, 480), Texture2D::whiteTexture());
    if (removeSelf) Destroy(this);
  }
  void OnDestroy() override { g_calls.push_back(label + " destroyed"); }

  struct Seen {
    Color color;
    Matrix4x4 matrix;
    std::string skin;
  };
  std::vector<Seen> seen;
};

class GUITest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_calls.clear();
  }
  Painter* MakePainter(const std::string& label, GameObject* on = nullptr) {
    if (!on) on = GameObject::Create(label);
    auto* p = on->AddComponent<Painter>();
    p->label = label;
    return p;
  }
};

TEST_F(GUITest, OnGUIRunsInALayoutAndARepaintPassAndOnlyTheRepaintDraws) {
  Painter* p = MakePainter("a");
  Step();  // Start, then the passes
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a layout", "a repaint"}));
  const auto& passes = world().System<GUISystem>().passes();
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_EQ(passes[0].type, GUIEventType::Layout);
  EXPECT_TRUE(passes[0].draws.empty());
  EXPECT_EQ(passes[1].type, GUIEventType::Repaint);
  ASSERT_EQ(passes[1].draws.size(), 1u);
  const GUIDraw& d = passes[1].draws[0];
  EXPECT_EQ(d.texture, "white");
  EXPECT_EQ(d.color, Color::red());
  EXPECT_FLOAT_EQ(d.position.width, 800.0f);
  EXPECT_TRUE(Same(d.matrix, Matrix4x4::Scale(Vector3(2, 2, 1))));
  EXPECT_EQ(world().System<GUISystem>().repaintDraws().size(), 1u);
  (void)p;
}

TEST_F(GUITest, EveryPassStartsFromWhiteTheIdentityAndTheDefaultSkin) {
  Painter* first = MakePainter("a");
  Painter* second = MakePainter("b");
  Step(2);
  // Each painter changes everything; the next pass, and the next frame, start from the defaults again,
  // while a later painter in the same pass sees what an earlier one left.
  ASSERT_EQ(first->seen.size(), 4u);
  for (const Painter::Seen& s : first->seen) {
    EXPECT_EQ(s.color, Color::white());
    EXPECT_TRUE(Same(s.matrix, Matrix4x4::identity()));
    EXPECT_EQ(s.skin, "default");
  }
  ASSERT_EQ(second->seen.size(), 4u);
  EXPECT_EQ(second->seen[0].color, Color::red());
  EXPECT_EQ(second->seen[0].skin, "menu");
}

TEST_F(GUITest, AComponentRemovedInsideItsOwnOnGUIGoesAtTheFrameEndAndLeavesItsObject) {
  GameObject* host = GameObject::Create("host");
  Painter* going = MakePainter("going", host);
  MakePainter("staying", host);
  Step();
  going->removeSelf = true;
  Step();
  EXPECT_EQ(g_calls.back(), "going destroyed");
  g_calls.clear();
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"staying layout", "staying repaint"}));
  EXPECT_EQ(host->GetComponents<Painter>().size(), 1u);
  EXPECT_FALSE(host->markedForDestroy());
}

TEST_F(GUITest, DrawingOutsideAPassOrWithoutATextureRecordsNothing) {
  GUI::DrawTexture(Rect(0, 0, 10, 10), Texture2D::whiteTexture());
  GUI::DrawTexture(Rect(0, 0, 10, 10), nullptr);
  EXPECT_TRUE(world().System<GUISystem>().passes().empty());
  Step();
  EXPECT_TRUE(world().System<GUISystem>().repaintDraws().empty());
}

// Runs whatever a test puts in `body` in every pass.
class Panel : public Behaviour {
 public:
  std::function<void()> body;
  void OnGUI() override {
    if (body) body();
  }
};

class GUIPointerTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    Screen::SetSize(800, 600);
    panel = GameObject::Create("panel")->AddComponent<Panel>();
  }
  // The latest frame's passes as "layout", "down", "drag", "up" and "repaint".
  std::vector<std::string> PassNames() {
    std::vector<std::string> names;
    for (const GUIPassRecord& p : world().System<GUISystem>().passes()) {
      if (p.type != GUIEventType::Pointer) {
        names.push_back(p.type == GUIEventType::Layout ? "layout" : "repaint");
      } else {
        names.push_back(p.event == GUIPointerEvent::Down ? "down" : p.event == GUIPointerEvent::Up ? "up" : "drag");
      }
    }
    return names;
  }
  // A touch of finger 0 in bottom-left screen pixels, for the next frame, and that frame.
  void Touch(TouchPhase phase, float x, float y) {
    QueueTouch(0, phase, x, y);
    Step();
  }
  Panel* panel = nullptr;
};

TEST_F(GUIPointerTest, EachPointerEventGetsAPassBetweenLayoutAndRepaintAtGuiPixelsFromTheTopLeft) {
  std::vector<Vector2> seen;  // the pointer position of every pointer pass, in GUI pixels
  int ownPasses = 0;
  panel->body = [&] {
    ++ownPasses;
    if (GUI::eventType() == GUIEventType::Pointer) {
      // A slider the width of the screen reads the pointer's x back; a zero-height one would never be hit.
      const float x = GUI::HorizontalSlider(Rect(0, 0, 800, 600), 0.0f, 0.0f, 800.0f);
      seen.push_back(Vector2(x, 0));
    }
  };
  const struct {
    TouchPhase phase;
    float x, y;
    std::vector<std::string> passes;
  } frames[] = {
      {TouchPhase::Began, 100, 500, {"layout", "down", "repaint"}},
      {TouchPhase::Stationary, 100, 500, {"layout", "repaint"}},
      {TouchPhase::Moved, 300, 400, {"layout", "drag", "repaint"}},
      {TouchPhase::Ended, 300, 400, {"layout", "up", "repaint"}},
  };
  for (const auto& f : frames) {
    Touch(f.phase, f.x, f.y);
    EXPECT_EQ(PassNames(), f.passes) << f.x << "," << f.y;
  }
  Step();
  EXPECT_EQ(PassNames(), (std::vector<std::string>{"layout", "repaint"}));
  EXPECT_EQ(ownPasses, 3 + 2 + 3 + 3 + 2);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FLOAT_EQ(seen[0].x, 100.0f);
  EXPECT_FLOAT_EQ(seen[1].x, 300.0f);
}

TEST_F(GUIPointerTest, AButtonIsPressedInTheUpPassOfAPointerThatWentDownAndCameUpInsideIt) {
  // Buttons at GUI y 100..200 are at screen y 400..500 (bottom-left origin) on the 600-high screen.
  std::vector<std::string> presses;
  panel->body = [&] {
    const char* type = GUI::pointerEvent() == GUIPointerEvent::Up ? "up" : "other";
    if (GUI::Button(Rect(0, 100, 200, 100), "A")) presses.push_back(std::string("A ") + type);
    if (GUI::Button(Rect(100, 100, 200, 100), "", GUIStyle())) presses.push_back(std::string("B ") + type);
  };
  const struct {
    const char* name;
    Vector2 down, up;
    std::vector<std::string> presses;
  } cases[] = {
      {"down and up inside", {50, 450}, {60, 420}, {"A up"}},
      {"overlap: the first control takes it", {150, 450}, {150, 450}, {"A up"}},
      {"only the second", {250, 450}, {250, 401}, {"B up"}},
      {"up just above", {50, 450}, {50, 501}, {}},
      {"down outside, up inside", {50, 300}, {50, 450}, {}},
      {"slid from one to the other", {50, 450}, {250, 450}, {}},
  };
  for (const auto& c : cases) {
    presses.clear();
    Touch(TouchPhase::Began, c.down.x, c.down.y);
    EXPECT_TRUE(presses.empty()) << c.name;
    Touch(TouchPhase::Moved, c.up.x, c.up.y);
    Touch(TouchPhase::Ended, c.up.x, c.up.y);
    EXPECT_EQ(presses, c.presses) << c.name;
    Step();
  }
  // A press with no down first (the up of a touch that began elsewhere) presses nothing.
  presses.clear();
  Touch(TouchPhase::Ended, 50, 450);
  EXPECT_TRUE(presses.empty());
}

TEST_F(GUIPointerTest, TheMatrixMovesDrawingHitTestsAndTheRecord) {
  // A square 20 wide at (180, 5) in a space scaled by 9.6 and moved by one pixel covers x 1729..1921.
  Screen::SetSize(1920, 1080);
  int presses = 0;
  panel->body = [&] {
    GUI::SetMatrix(Matrix4x4::TRS(Vector3(1, 1, 1), Quaternion::identity(), Vector3(9.6f, 9.6f, 1)));
    if (GUI::Button(Rect(180, 5, 20, 20), Texture2D::whiteTexture())) ++presses;
  };
  Step();
  const auto draws = world().System<GUISystem>().repaintDraws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].kind, GUIDraw::Kind::Button);
  EXPECT_EQ(draws[1].kind, GUIDraw::Kind::Texture);
  EXPECT_EQ(draws[1].texture, "white");
  for (const GUIDraw& d : draws) {
    EXPECT_NEAR(d.screen.x, 1729.0f, 0.01f);
    EXPECT_NEAR(d.screen.y, 49.0f, 0.01f);
    EXPECT_NEAR(d.screen.width, 192.0f, 0.01f);
    EXPECT_FLOAT_EQ(d.position.x, 180.0f);
  }
  const struct {
    float x, guiY;
    int presses;
  } taps[] = {{1825, 145, 1}, {1730, 50, 1}, {1920, 240, 1}, {1728, 100, 0}, {190, 100, 0}, {1825, 242, 0}};
  for (const auto& t : taps) {
    presses = 0;
    Tap(t.x, 1080 - t.guiY);
    EXPECT_EQ(presses, t.presses) << t.x << "," << t.guiY;
  }
}

TEST_F(GUIPointerTest, ASliderFollowsAPointerThatWentDownOnItAndClampsItsValue) {
  // The slider spans GUI x 100..300 at GUI y 0..50 (screen y 550..600); its range runs right to left.
  float value = 0.0f;
  const float left = 0.0f, right = -400.0f;
  panel->body = [&] { value = GUI::HorizontalSlider(Rect(100, 0, 200, 50), value, left, right); };
  const struct {
    TouchPhase phase;
    float x, y;
    float value;
  } steps[] = {
      {TouchPhase::Began, 150, 575, -100.0f},   // down inside: the value jumps to the pointer
      {TouchPhase::Moved, 250, 300, -300.0f},   // its drags follow it anywhere on the screen
      {TouchPhase::Moved, 700, 300, -400.0f},   // clamped to the range
      {TouchPhase::Moved, 0, 300, 0.0f},
      {TouchPhase::Ended, 200, 575, 0.0f},      // the up itself sets nothing
      {TouchPhase::Began, 50, 575, 0.0f},       // down outside
      {TouchPhase::Moved, 200, 575, 0.0f},      // so its drags do nothing
      {TouchPhase::Ended, 200, 575, 0.0f},
  };
  for (const auto& s : steps) {
    Touch(s.phase, s.x, s.y);
    EXPECT_FLOAT_EQ(value, s.value) << s.x;
  }
  value = 900.0f;  // a value out of range comes back clamped, pointer or not
  Step();
  EXPECT_FLOAT_EQ(value, 0.0f);
  value = -250.0f;
  Step();
  const auto draws = world().System<GUISystem>().repaintDraws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].kind, GUIDraw::Kind::Slider);
  EXPECT_FLOAT_EQ(draws[0].value, -250.0f);
  EXPECT_FLOAT_EQ(draws[0].left, 0.0f);
  EXPECT_FLOAT_EQ(draws[0].right, -400.0f);
}

TEST_F(GUIPointerTest, SkinsHoldTheirStylesByReferenceAndLabelsAndButtonsRecordTheirFontSizes) {
  auto thumb = std::make_shared<GUIStyle>();
  auto menu = std::make_shared<GUISkin>("menu");
  menu->button->fontSize = 40;
  GUIStyle big;
  big.fontSize = 60;
  std::vector<std::string> skins;
  panel->body = [&] {
    skins.push_back(GUI::skin().name);
    GUI::skin().horizontalSliderThumb = thumb;
    GUI::skin().horizontalSliderThumb->fixedHeight = 45.0f;  // changes `thumb` itself
    GUI::HorizontalSlider(Rect(0, 0, 10, 10), 0, 0, 1);
    GUI::Label(Rect(0, 0, 10, 10), "plain");
    GUI::Label(Rect(0, 0, 10, 10), "big", big);
    GUI::SetSkin(menu);
    GUI::Button(Rect(0, 0, 10, 10), "Go");
    GUI::Button(Rect(0, 0, 10, 10), "", big);
  };
  Step();
  EXPECT_FLOAT_EQ(thumb->fixedHeight, 45.0f);
  EXPECT_EQ(skins, (std::vector<std::string>{"default", "default"}));
  const auto draws = world().System<GUISystem>().repaintDraws();
  ASSERT_EQ(draws.size(), 5u);
  EXPECT_FLOAT_EQ(draws[0].thumbHeight, 45.0f);
  EXPECT_EQ(draws[1].kind, GUIDraw::Kind::Label);
  EXPECT_EQ(draws[1].fontSize, 0);
  EXPECT_EQ(draws[2].text, "big");
  EXPECT_EQ(draws[2].fontSize, 60);
  EXPECT_EQ(draws[3].fontSize, 40);
  EXPECT_EQ(draws[4].kind, GUIDraw::Kind::Button);
  EXPECT_EQ(draws[4].fontSize, 60);
  // The layout pass draws nothing but keeps its controls.
  const auto layout = world().System<GUISystem>().passes()[0];
  EXPECT_TRUE(layout.draws.empty());
  ASSERT_EQ(layout.controls.size(), 3u);
  EXPECT_EQ(layout.controls[1].text, "Go");
  ASSERT_NE(world().System<GUISystem>().FindButton("Go"), nullptr);
  EXPECT_EQ(world().System<GUISystem>().FindButton("go"), nullptr);
  // Another world's default skin is untouched by this one's.
  World other;
  EXPECT_FALSE(GUI::skin().horizontalSliderThumb == thumb);
}

}  // namespace
