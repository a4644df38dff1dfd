#include "tests/screens/home_screens_fixture.h"

#include "core/gamedata_value.h"
#include "screens/ui_panel_how_to_play.h"
#include "screens/ui_panel_level.h"

#include <string>

namespace {

class LevelPanelSceneTest : public HomeScreensTest {
 protected:
  GameObject* LevelPart(const std::string& path) const {
    Transform* t = UIPanelLevel::instance->get()->transform()->Find("_game_obj/" + path);
    return t ? t->gameObject() : nullptr;
  }
};

TEST_F(LevelPanelSceneTest, OpeningThroughTheDisplayHidesTheSceneAndNeedButtonsAndClosingBringsThemBack) {
  const struct {
    const char* scene;
    const char* lastScene;
    const char* needButton;
    const char* sceneButton;
  } cases[] = {
      {"BedRoomScene", "InDoorScene", "_buttonsleep", "_indoor"},
      {"KitChenScene", "OutDoorScene", "_buttoneat", "_outdoor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    GamedataValue::Last_Scene_Name = std::string(c.lastScene);
    Enter(c.scene);
    UIPanelpetState::Show();
    Step(1, kFrame);
    ASSERT_TRUE(Shown(PanelPart(c.needButton)));
    ASSERT_TRUE(Shown(HudPart(c.sceneButton)));
    Press(HudPart("OpenLevelPanelButtonLayer"));
    EXPECT_TRUE(UIPanelLevel::is_on);
    EXPECT_FALSE(Shown(PanelPart(c.needButton)));
    EXPECT_FALSE(Shown(HudPart(c.sceneButton)));
    Advance(1.0f, kFrame);  // the rows slide into place
    Press(LevelPart("levelbutton_list1/ClosePanelLevel"));
    EXPECT_FALSE(UIPanelLevel::is_on);
    EXPECT_TRUE(Shown(PanelPart(c.needButton)));
    EXPECT_TRUE(Shown(HudPart(c.sceneButton)));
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
