/*
 * Checks the eat and sleep bubbles: which one a room starts with, when an open menu hides them and
 * how a visible one is kept at the head. The bubbles are left alone for the first three seconds
 * after a load, so the tests advance to just before or just past that point. Menus are simulated
 * through their static flags, which the fixture clears again after each test.
 */
#include "tests/screens/home_screens_fixture.h"

#include "core/gamedata_value.h"
#include "engine/prefs/player_prefs.h"
#include "home/panel_scene_kitchen.h"
#include "screens/ui_panel_alerm.h"
#include "screens/ui_panel_level.h"
#include "screens/ui_panel_shop_button.h"
#include "tests/support/math_assertions.h"

#include <string>

namespace {

class UIpanelAlermTest : public HomeScreensTest {
 protected:
  UIpanelAlerm* alerts() const { return UIpanelAlerm::instance->get(); }
  GameObject* eat() const { return alerts()->panel_eat.get(); }
  GameObject* sleep() const { return alerts()->panel_sleep.get(); }
  // Where the placement puts a bubble: the UI camera's world point of the head's screen point, a little higher.
  Vector3 Expected() const {
    const Vector3 screen = Camera::main()->WorldToScreenPoint(alerts()->head_position->transform()->position());
    const Vector3 q = alerts()->_uiCamera->ScreenToWorldPoint(screen);
    // A projected point of (1, 2, 5) gives (1, 2.25, 0): the bubble is raised by a quarter unit
    // and its depth is dropped.
    return Vector3(q.x, q.y + 0.25f, 0.0f);
  }
  // A failed ASSERT leaves a test before its own resets, and the static flags would then carry an
  // open menu into the next test.
  void TearDown() override {
    UIPanelShopButton::is_on = false;
    UIPanelLevel::is_on = false;
    HomeScreensTest::TearDown();
  }
};

TEST_F(UIpanelAlermTest, EachRoomLoadsItsOwnBubbleUp) {
  const struct {
    const char* scene;
    bool eat, sleep;
  } cases[] = {{"KitChenScene", true, false},
               {"BedRoomScene", false, true},
               {"InDoorScene", false, false},
               {"OutDoorScene", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    Enter(c.scene);
    EXPECT_EQ(eat()->activeSelf(), c.eat);
    EXPECT_EQ(sleep()->activeSelf(), c.sleep);
  }
}

TEST_F(UIpanelAlermTest, NothingIsHiddenOrPlacedInTheFirst3sThenAnOpenMenuHidesBothForGood) {
  Enter("KitChenScene");
  // The position the scene loaded with, taken before any placement, to show that the bubble has
  // not moved during the wait.
  const Vector3 loaded = eat()->transform()->position();
  UIPanelShopButton::is_on = true;
  UIpanelAlerm::CheckShow();
  // 2.9 s stays inside the wait and the further 0.2 s crosses the 3 s mark, so the hiding is
  // pinned to that short span.
  Advance(2.9f, kFrame);
  EXPECT_TRUE(eat()->activeSelf());
  EXPECT_TRUE(mathtest::Near(eat()->transform()->position(), loaded, 1e-6f));
  Advance(0.2f, kFrame);
  EXPECT_FALSE(eat()->activeSelf());
  EXPECT_FALSE(sleep()->activeSelf());
  // Closing the menu and checking again must not bring the bubble back; hiding is one-way until
  // the scene is loaded again.
  UIPanelShopButton::is_on = false;
  UIpanelAlerm::CheckShow();
  Advance(1.0f, kFrame);
  EXPECT_FALSE(eat()->activeSelf());
}

TEST_F(UIpanelAlermTest, APressOnTheKitchensEatButtonHidesTheBubblesOnlyWhileAMenuIsOpen) {
  const struct {
    const char* label;
    bool shop, level, hidden;
  } cases[] = {{"nothing open", false, false, false},
               {"shop menu", true, false, true},
               {"level panel", false, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The food is stored before the kitchen loads so that there is something for the eat button to
    // use.
    PlayerPrefs::SetInt("CurrentFoodCount", 1);
    PlayerPrefs::SetString("CurrentFood0", "0_2+3");
    Enter("KitChenScene");
    // Past the initial wait, so a bubble that stays up does so because of the menus and not the
    // delay.
    Advance(3.1f, kFrame);
    Transform* foods = PanelSceneKitchen::instance->get()->transform()->Find("KitchenUICamera/_game_obj");
    // Opens the food panel, which holds the eat button pressed below.
    Press(foods->Find("toggle_panel")->gameObject());
    ASSERT_TRUE(eat()->activeSelf());
    // Cleared first, so the true value checked below can only come from the press. It rises in
    // every row, even where the bubble stays, so the flag alone does not hide anything.
    GamedataValue::eat_alerm_can_hide = false;
    // Flags alone: opening either for real would hide the kitchen panel and its button.
    UIPanelShopButton::is_on = c.shop;
    UIPanelLevel::is_on = c.level;
    Press(foods->Find("panel_food/panel2/ButtonEatFood")->gameObject());
    EXPECT_TRUE(GamedataValue::eat_alerm_can_hide);
    EXPECT_EQ(eat()->activeSelf(), !c.hidden);
    EXPECT_FALSE(sleep()->activeSelf());
    UIPanelShopButton::is_on = false;
    UIPanelLevel::is_on = false;
  }
}

TEST_F(UIpanelAlermTest, AVisibleBubbleFollowsTheHeadAndOneLoadedDownIsNeverPlaced) {
  Enter("KitChenScene");
  // The sleep bubble is inactive in the kitchen, so its position has to survive both the first
  // placement and the head's move.
  const Vector3 sleepAt = sleep()->transform()->position();
  Advance(3.1f, kFrame);
  EXPECT_TRUE(mathtest::Near(eat()->transform()->position(), Expected(), 1e-5f));
  EXPECT_TRUE(mathtest::Near(alerts()->screenPos2, Expected(), 1e-5f));
  // Moves the head after the first placement; a single frame must be enough for the bubble to
  // catch up.
  alerts()->head_position->transform()->SetPosition(Vector3(-3.0f, 1.4f, 1.0f));
  Step(1, kFrame);
  EXPECT_TRUE(mathtest::Near(eat()->transform()->position(), Expected(), 1e-5f));
  EXPECT_FLOAT_EQ(eat()->transform()->position().z, 0.0f);
  EXPECT_TRUE(mathtest::Near(sleep()->transform()->position(), sleepAt, 1e-6f));
}

TEST_F(UIpanelAlermTest, WithoutTheUICameraOrTheHeadTheBubblesStayPut) {
  for (int missing = 0; missing < 2; ++missing) {
    SCOPED_TRACE(missing == 0 ? "no UI camera" : "no head");
    Enter("KitChenScene");
    // The two rows cover different kinds of absence: an empty handle for the camera, and a
    // destroyed object behind the handle for the head.
    if (missing == 0) alerts()->_uiCamera = Handle<Camera>();
    else Object::DestroyImmediate(alerts()->head_position.get());
    const Vector3 at = eat()->transform()->position();
    // Half a second past the wait, when placement would normally have begun.
    Advance(3.5f, kFrame);
    EXPECT_TRUE(eat()->activeSelf());
    EXPECT_TRUE(mathtest::Near(eat()->transform()->position(), at, 1e-6f));
  }
}

}  // namespace
