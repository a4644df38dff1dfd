/*
 * Opens the shop menu by clicking its button on the display, clicks the menu's own buttons, and
 * checks what the other panels, the display and the active scene do. The static is_on flags are
 * checked beside the visibility of the objects they stand for. The menu is reached through a
 * static instance, so a scene has to be entered before menu() is used. Static values can outlive
 * one round of a loop, so the looping tests set some of them by hand first.
 */
#include "core/gamedata_value.h"
#include "core/scene_status_controller.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_tween.h"
#include "engine/widgets/ui_widget.h"
#include "home/panel_scene_kitchen.h"
#include "screens/ui_hud.h"
#include "screens/ui_panel_clothesshop.h"
#include "screens/ui_panel_earn_money.h"
#include "screens/ui_panel_foodshop.h"
#include "screens/ui_panel_pet_state.h"
#include "screens/ui_panel_shop_button.h"
#include "tests/screens/shop_fixture.h"
#include "tests/support/math_assertions.h"

#include <string>

namespace {

using mathtest::Near;

class ShopMenuTest : public ShopTest {
 protected:
  // Enters `scene`, waits for the kitchen panel where there is one, and opens the menu from the display.
  void OpenFrom(const std::string& scene) {
    Enter(scene);
    Advance(0.6f);
    Click("UIHUD/_game_obj/OpenShopPanelButtonLayer");
    // A failed ASSERT returns from this helper only, so the calling test still runs its next line.
    // The macro also needs the void return type.
    ASSERT_TRUE(UIPanelShopButton::is_on);
  }
  static UIPanelShopButton* menu() { return UIPanelShopButton::instance->get(); }
  static Vector3 Slide() { return menu()->shopbutton_list->transform()->localPosition(); }
  static Vector3 Mark(const Handle<GameObject>& mark) { return mark->transform()->localPosition(); }
  // The needs panel's own switch of its eat button; the panel itself shows only with a cat selected.
  static bool EatButtonOn() { return UIPanelpetState::instance->get()->_buttoneat->activeSelf(); }
  static bool KitchenShown() { return PanelSceneKitchen::is_on && Shown("PanelSceneKitchen"); }
};

TEST_F(ShopMenuTest, OpeningHidesTheKitchenPanelAndTheEatButtonAndClosingBringsThemBack) {
  Enter(GamedataValue::Scene_Name_KitchenRoom);
  Advance(0.6f);
  ASSERT_TRUE(KitchenShown());
  // Switched on by hand so that the later checks mean something: off after opening shows the menu
  // hid it, on after closing shows the menu restored it.
  UIPanelpetState::instance->get()->_buttoneat->SetActive(true);
  Click("UIHUD/_game_obj/OpenShopPanelButtonLayer");
  EXPECT_TRUE(UIPanelShopButton::is_on);
  EXPECT_TRUE(Shown("UIPanelShopButton/_game_obj"));
  EXPECT_FALSE(PanelSceneKitchen::is_on);
  EXPECT_FALSE(EatButtonOn());
  Click("UIPanelShopButton/_game_obj/shopbutton_list/ClosePanelShop");
  EXPECT_FALSE(UIPanelShopButton::is_on);
  EXPECT_FALSE(Shown("UIPanelShopButton/_game_obj"));
  EXPECT_TRUE(KitchenShown());
  EXPECT_TRUE(EatButtonOn());
}

TEST_F(ShopMenuTest, ClosingBringsBackTheDisplaysSceneButtons) {
  OpenFrom(GamedataValue::Scene_Name_Indoor);
  EXPECT_FALSE(Shown("UIHUD/_game_obj/_outdoor"));
  EXPECT_FALSE(Shown("UIHUD/_game_obj/_buttongame"));
  Click("UIPanelShopButton/_game_obj/shopbutton_list/ClosePanelShop");
  EXPECT_TRUE(Shown("UIHUD/_game_obj/_outdoor"));
  EXPECT_TRUE(Shown("UIHUD/_game_obj/_buttongame"));
}

TEST_F(ShopMenuTest, EveryButtonClosesTheMenuAndShowsTheKitchenPanelAgain) {
  struct Case {
    const char* button;
    bool foodShop;
    bool earnMoney;
    bool hud;
  };
  const Case cases[] = {
      {"ClosePanelShop", false, false, true},
      {"OpenFoodPanel", true, false, true},
      {"OpenCoinPanel", false, true, true},
      {"OpenClothesPanel", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The flag is static and the OpenCoinPanel case leaves it true, which would fail the
    // OpenClothesPanel case after it.
    UIPanelEarnMoney::is_on = false;
    OpenFrom(GamedataValue::Scene_Name_KitchenRoom);
    Click(std::string("UIPanelShopButton/_game_obj/shopbutton_list/") + c.button);
    EXPECT_FALSE(UIPanelShopButton::is_on);
    EXPECT_FALSE(Shown("UIPanelShopButton/_game_obj"));
    EXPECT_TRUE(KitchenShown());
    EXPECT_EQ(UIPanelfoodshop::is_on, c.foodShop);
    EXPECT_EQ(Shown("UIPanelfoodshop/_game_obj"), c.foodShop);
    EXPECT_EQ(UIPanelEarnMoney::is_on, c.earnMoney);
    EXPECT_EQ(UIHUD::is_on, c.hud);
    // Gives a requested scene change time to happen, since these four buttons must leave the scene
    // as it is.
    Step(2);
    EXPECT_EQ(world().activeSceneName(), GamedataValue::Scene_Name_KitchenRoom);
  }
}

TEST_F(ShopMenuTest, TheButtonsSlideInFromTheFirstMarkAtEveryShow) {
  OpenFrom(GamedataValue::Scene_Name_Outoor);
  const Vector3 start = Mark(menu()->pos1);
  const Vector3 end = Mark(menu()->pos2);
  // With both marks in one place, the start and end checks below would pass without any movement.
  ASSERT_GT(Vector3::Distance(start, end), 1.0f);
  EXPECT_TRUE(Near(Slide(), start, 1e-4f));
  Advance(1.0f);
  EXPECT_TRUE(Near(Slide(), end, 1e-4f));
  auto* fade = menu()->panel_bg->GetComponent<UITweenAlpha>();
  EXPECT_FLOAT_EQ(menu()->panel_bg->GetComponent<UIWidget>()->alpha(), fade->to);

  Click("UIPanelShopButton/_game_obj/shopbutton_list/ClosePanelShop");
  // Position and alpha are read before another frame is stepped, so Show itself has to put both
  // back to their start. The single Step after that proves the slide runs again.
  UIPanelShopButton::Show();
  EXPECT_TRUE(Near(Slide(), start, 1e-4f));
  EXPECT_FLOAT_EQ(menu()->panel_bg->GetComponent<UIWidget>()->alpha(), fade->from);
  Step();
  EXPECT_GT(Vector3::Distance(Slide(), start), 0.0f);
  Advance(1.0f);
  EXPECT_TRUE(Near(Slide(), end, 1e-4f));
}

TEST_F(ShopMenuTest, TheCoinLabelFollowsEveryChangeAlsoWhileHidden) {
  Enter(GamedataValue::Scene_Name_Indoor);
  ASSERT_FALSE(UIPanelShopButton::is_on);
  SetCoins(321);
  EXPECT_EQ(menu()->current_coin->text(), "321");
  // The argument is a difference, not a new total: 321 - 21 = 300.
  SceneStatusController::GetSingleton()->ChangeCurrentCoin(-21);
  EXPECT_EQ(menu()->current_coin->text(), "300");
}

TEST_F(ShopMenuTest, TheCatShopRemembersTheSceneLeftAndOnlyTheHomesAreTheWayBack) {
  struct Case {
    const std::string& scene;
    bool home;
  };
  const Case cases[] = {{GamedataValue::Scene_Name_Indoor, true},
                        {GamedataValue::Scene_Name_Outoor, true},
                        {GamedataValue::Scene_Name_KitchenRoom, false},
                        {GamedataValue::Scene_Name_BedRoom, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // A marker that is no scene name, so an untouched value can be told from a written one. From
    // the kitchen it stays "before" while ShopRoom_LastSceneName becomes the kitchen; from indoors
    // both hold the indoor name.
    GamedataValue::Last_Scene_Name = std::string("before");
    OpenFrom(c.scene);
    Click("UIPanelShopButton/_game_obj/shopbutton_list/OpenShopRoomScene");
    EXPECT_EQ(UIPanelClothesshop::ShopRoom_LastSceneName.get(), c.scene);
    EXPECT_EQ(GamedataValue::Last_Scene_Name.get(), c.home ? c.scene : std::string("before"));
    // Both names are checked before this frame, so they must be recorded by the click and not by
    // the arrival in the shop room.
    Step();
    EXPECT_EQ(world().activeSceneName(), GamedataValue::Scene_Name_ShopRoom);
  }
}

TEST_F(ShopMenuTest, AFlagLeftSetInTheSceneLeftIsClearedByTheNextMenu) {
  OpenFrom(GamedataValue::Scene_Name_Indoor);
  // Loads the next scene with the menu still open and no close button clicked, so is_on is true
  // when the old scene goes.
  ASSERT_TRUE(world().LoadSceneNow(GamedataValue::Scene_Name_Outoor));
  EXPECT_FALSE(UIPanelShopButton::is_on);
  EXPECT_FALSE(Shown("UIPanelShopButton/_game_obj"));
}

}  // namespace
