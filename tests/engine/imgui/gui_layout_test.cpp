#include "engine/imgui/gui_layout.h"

#include "engine/core/game_object.h"
#include "tests/support/headless_test.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs `draw` in every pass of its object.
class Drawer : public Behaviour {
 public:
  std::function<void()> draw;
  void OnGUI() override { draw(); }
};

class GUILayoutTest : public HeadlessTest {
 protected:
  std::vector<GUIDraw> Repaint(std::function<void()> draw) {
    GameObject::Create("drawer")->AddComponent<Drawer>()->draw = std::move(draw);
    Step();
    return world().System<GUISystem>().repaintDraws();
  }
  static void ExpectRect(const GUIDraw& d, Rect r) {
    EXPECT_FLOAT_EQ(d.screen.x, r.x);
    EXPECT_FLOAT_EQ(d.screen.y, r.y);
    EXPECT_FLOAT_EQ(d.screen.width, r.width);
    EXPECT_FLOAT_EQ(d.screen.height, r.height);
  }
};

// Buttons stack from the area's top, as wide as the area, as high as the style or the option, apart by the
// larger of the facing margins.
TEST_F(GUILayoutTest, ButtonsStackFromTheAreaTop) {
  const auto draws = Repaint([] {
    GUIStyle& style = *GUI::skin().button;
    style.fixedHeight = 60.0f;
    style.margin = RectOffset{4, 4, 3, 7};
    GUILayout::BeginArea(Rect(150, 100, 500, 300));
    GUILayout::Button("one");
    GUILayout::Button("two", GUILayout::Height(90));
    style.margin.top = 12;  // the next button's top margin is now the larger
    GUILayout::Button("three");
    GUILayout::EndArea();
  });
  ASSERT_EQ(draws.size(), 3u);
  ExpectRect(draws[0], Rect(150, 100, 500, 60));
  ExpectRect(draws[1], Rect(150, 167, 500, 90));
  ExpectRect(draws[2], Rect(150, 269, 500, 60));
  EXPECT_EQ(draws[1].text, "two");
}

TEST_F(GUILayoutTest, AreasNestAndALayoutButtonIsPressedByTheButtonRule) {
  int pressed = 0;
  GameObject::Create("drawer")->AddComponent<Drawer>()->draw = [&] {
    GUILayout::BeginArea(Rect(0, 0, 400, 400));
    GUILayout::Button("outer");
    GUILayout::BeginArea(Rect(100, 200, 100, 100));
    if (GUILayout::Button("inner")) ++pressed;
    GUILayout::EndArea();
    GUILayout::EndArea();
  };
  Step();
  const auto draws = world().System<GUISystem>().repaintDraws();
  ASSERT_EQ(draws.size(), 2u);
  ExpectRect(draws[1], Rect(100, 200, 100, GUILayout::kDefaultHeight));
  // GUI pixels from the top: 210 down is 800 - 210 from the bottom of the 480 x 800 screen.
  QueueTouch(0, TouchPhase::Began, 150, 590);
  Step();
  QueueTouch(0, TouchPhase::Ended, 150, 590);
  Step();
  EXPECT_EQ(pressed, 1);
}

TEST_F(GUILayoutTest, AnEndAreaWithoutABeginIsAnError) {
  Repaint([] { GUILayout::EndArea(); });
  EXPECT_TRUE(Logged(LogLevel::Error, "GUILayout.EndArea without a BeginArea"));
}

}  // namespace
