/*
 * Walks through the level panel as a player would, by pressing widgets, and checks what hides when
 * it opens and what returns when it closes. Each home case sets its saved state first, enters the
 * scene, confirms that the buttons are there, and then opens and closes the panel. The second test
 * goes on from the level panel to the help panel and closes that.
 */
#include "tests/screens/home_screens_fixture.h"

#include "core/gamedata_value.h"
#include "engine/prefs/player_prefs.h"
#include "home/panel_scene_kitchen.h"
#include "screens/ui_panel_how_to_play.h"
#include "screens/ui_panel_level.h"

#include <string>
#include <vector>

namespace {

class LevelPanelSceneTest : public HomeScreensTest {
 protected:
  GameObject* LevelPart(const std::string& path) const {
    // The level panel must exist here; a wrong path gives null, which Press reports as not shown.
    Transform* t = UIPanelLevel::instance->get()->transform()->Find("_game_obj/" + path);
    return t ? t->gameObject() : nullptr;
  }
  static GameObject* KitchenPart(const PanelSceneKitchen* kitchen, const std::string& path) {
    // These widgets sit under the kitchen's own UI camera, the one Press finds among the widget's
    // parents and aims through.
    Transform* t = kitchen->transform()->Find("KitchenUICamera/_game_obj/" + path);
    return t ? t->gameObject() : nullptr;
  }
};

TEST_F(LevelPanelSceneTest, OpeningThroughTheDisplayHidesTheSceneAndNeedButtonsAndTheKitchenAndClosingBringsThemBack) {
  const struct {
    const char* scene;
    const char* lastScene;
    std::vector<const char*> needButtons;
    const char* sceneButton;
    bool kitchen;
  } cases[] = {
      {"BedRoomScene", "InDoorScene", {"_buttonsleep", "_buttonfullads"}, "_indoor", false},  // sleep low: refill offered
      {"KitChenScene", "OutDoorScene", {"_buttoneat"}, "_outdoor", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    GamedataValue::Last_Scene_Name = std::string(c.lastScene);
    // Stored before Enter, so the food is already in the preferences when the scene starts.
    PlayerPrefs::SetInt("CurrentFoodCount", 1);
    PlayerPrefs::SetString("CurrentFood0", "0_2+3");
    Enter(c.scene);
    UIPanelpetState::Show();
    Advance(0.6f, kFrame);  // the kitchen panel shows half a second after the start
    for (const char* b : c.needButtons) ASSERT_TRUE(Shown(PanelPart(b))) << b;
    ASSERT_TRUE(Shown(HudPart(c.sceneButton)));
    PanelSceneKitchen* kitchen = PanelSceneKitchen::instance->get();
    // Keeps the kitchen checks below from being skipped unnoticed in the case that needs them.
    ASSERT_EQ(kitchen != nullptr, c.kitchen);
    if (kitchen) {
      Press(KitchenPart(kitchen, "toggle_panel"));  // the food panel open, to be found open again
      ASSERT_TRUE(Shown(KitchenPart(kitchen, "panel_food/panel2/ButtonEatFood")));
    }

    Press(HudPart("OpenLevelPanelButtonLayer"));
    EXPECT_TRUE(UIPanelLevel::is_on);
    for (const char* b : c.needButtons) EXPECT_FALSE(Shown(PanelPart(b))) << b;
    EXPECT_FALSE(Shown(HudPart(c.sceneButton)));
    if (kitchen) {
      EXPECT_FALSE(PanelSceneKitchen::is_on);
      EXPECT_FALSE(Shown(kitchen->_game_obj.get()));
    }

    Advance(1.0f, kFrame);  // the rows slide into place
    // Press aims at where the collider is at that moment, hence the wait for the rows to stop
    // moving.
    Press(LevelPart("levelbutton_list1/ClosePanelLevel"));
    EXPECT_FALSE(UIPanelLevel::is_on);
    for (const char* b : c.needButtons) EXPECT_TRUE(Shown(PanelPart(b))) << b;
    EXPECT_TRUE(Shown(HudPart(c.sceneButton)));
    if (kitchen) {
      EXPECT_TRUE(PanelSceneKitchen::is_on);
      // Nobody pressed the toggle again, so the food panel must have kept its open state while
      // hidden.
      EXPECT_TRUE(Shown(KitchenPart(kitchen, "panel_food/panel2/ButtonEatFood")));
    }
  }
}

TEST_F(LevelPanelSceneTest, TheHelpButtonLeadsToHelpAndBackToTheHome) {
  Enter("InDoorScene");
  Press(HudPart("OpenLevelPanelButtonLayer"));
  Advance(1.0f, kFrame);
  Press(LevelPart("levelbutton_list2/OpenHowToPlay"));
  EXPECT_TRUE(UIPanelHowToPlay::is_on);
  EXPECT_FALSE(UIPanelLevel::is_on);
  GamedataValue::ads_show_count = 0;
  Transform* close = UIPanelHowToPlay::instance->get()->transform()->Find("_game_obj/ButtonClose");
  Press(close->gameObject());
  EXPECT_FALSE(UIPanelHowToPlay::is_on);
}

}  // namespace
