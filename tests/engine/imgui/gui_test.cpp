#include "engine/imgui/gui.h"

#include "engine/core/game_object.h"
#include "engine/render/texture2d.h"
#include "tests/support/headless_test.h"

#include <algorithm>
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
    GUI::SetSkin(std::make_shared<GUISkin>(GUISkin{"menu"}));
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

}  // namespace
