/*
 * Tests the level panel and the panel that asks for the player's name at first launch. Each test
 * builds the panels from prefabs, steps frames so that their start code runs, then clicks buttons
 * or submits text and checks the flags, labels and stored name. The two panels meet in the saved
 * player name, which either can write and which the level panel and the level-up panel show. The
 * static is_on flags and the prefs are shared, so the order of creating, stepping and showing
 * matters.
 */
#include "tests/screens/ads_fixture.h"

#include "core/audio_manager.h"
#include "core/game_save_manager.h"
#include "engine/core/transform.h"
#include "engine/prefs/player_prefs.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_input.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_tween.h"
#include "screens/ui_panel_how_to_play.h"
#include "screens/ui_panel_level.h"
#include "screens/ui_panel_load_name.h"
#include "screens/ui_panel_upgrade.h"

#include <string>

namespace {

class PanelsTest : public AdsTest {
 protected:
  GameObject* Make(const char* prefab) { return Instantiate(Prefab(prefab)); }
  // The path must name an existing child, because the result of Find is used without a check.
  static GameObject* Child(GameObject* go, const char* path) { return go->transform()->Find(path)->gameObject(); }
  static std::string Text(GameObject* go, const char* path) { return Child(go, path)->GetComponent<UILabel>()->text(); }
  static void Click(GameObject* go, const char* path) { Child(go, path)->GetComponent<UIButton>()->Click(); }
  // Needs an AudioManager in the scene, so a test that calls this must create one first.
  bool SoundPlays() { return AudioManager::instance->get()->soundSource->isPlaying(); }
};

class UIPanelLevelTest : public PanelsTest {
 protected:
  void SetUp() override {
    PanelsTest::SetUp();
    panelObject = Make("UIPanelLevel");
    panel = UIPanelLevel::instance->get();
    // The instance is already set when Make returns; this frame lets the panel run its start code
    // before a test uses it.
    Step();
  }
  Vector3 Local(const char* path) { return Child(panelObject, path)->transform()->localPosition(); }
  GameObject* panelObject = nullptr;
  UIPanelLevel* panel = nullptr;
};

TEST_F(UIPanelLevelTest, BothLabelsShowTheLevelAndTheBarTheShareOfTheExperience) {
  panel->ChangeCurrentLevel(17);
  EXPECT_EQ(Text(panelObject, "_game_obj/current_level"), "17");
  EXPECT_EQ(Text(panelObject, "_game_obj/current_level1"), "17");
  UISprite* bar = panel->pro_currentExp.get();
  // 30 of 120 fills a quarter of the bar. A maximum of 0 must give an empty bar instead of a
  // division by zero.
  const struct {
    float current, max, fill;
  } cases[] = {{30.0f, 120.0f, 0.25f}, {0.0f, 100.0f, 0.0f}, {150.0f, 150.0f, 1.0f}, {40.0f, 0.0f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    panel->ChangeCurrentProExp(c.current, c.max);
    EXPECT_FLOAT_EQ(bar->fillAmount(), c.fill);
  }
}

TEST_F(UIPanelLevelTest, OpeningSlidesBothRowsBetweenTheirMarksRowOne333Lower) {
  // Only row one is shifted: its start and end are the two pos1 marks lowered by kRow1Drop, while
  // row two uses its marks as they stand.
  const Vector3 drop(0.0f, -UIPanelLevel::kRow1Drop, 0.0f);
  const Vector3 row1From = Local("_game_obj/pos1_1") + drop, row1To = Local("_game_obj/pos1_2") + drop;
  const Vector3 row2From = Local("_game_obj/pos2_1"), row2To = Local("_game_obj/pos2_2");
  for (int opening = 0; opening < 2; ++opening) {  // the second opening starts over
    SCOPED_TRACE(opening);
    UIPanelLevel::Show();
    EXPECT_TRUE(UIPanelLevel::is_on);
    EXPECT_TRUE(panel->_game_obj->activeSelf());
    // Checked before any time passes, so Show itself must put the rows at their start and the
    // background at alpha 0. In the second round this undoes the end positions of the first.
    EXPECT_EQ(Local("_game_obj/levelbutton_list1"), row1From);
    EXPECT_EQ(Local("_game_obj/levelbutton_list2"), row2From);
    EXPECT_FLOAT_EQ(panel->panel_bg->GetComponent<UIWidget>()->alpha(), 0.0f);
    Advance(1.0f);
    EXPECT_EQ(Local("_game_obj/levelbutton_list1"), row1To);
    EXPECT_EQ(Local("_game_obj/levelbutton_list2"), row2To);
    // Compared with the tween's own end value, so a changed prefab does not break the test.
    EXPECT_FLOAT_EQ(panel->panel_bg->GetComponent<UIWidget>()->alpha(), panel->panel_bg->GetComponent<UITweenAlpha>()->to);
    Click(panelObject, "_game_obj/levelbutton_list1/ClosePanelLevel");
    EXPECT_FALSE(UIPanelLevel::is_on);
    EXPECT_FALSE(panel->_game_obj->activeSelf());
  }
}

TEST_F(UIPanelLevelTest, ASubmittedNameIsStoredAndShownByTheNextOpeningAndByTheLevelUp) {
  GameObject* upgrade = Make("UIPanelUpgrade");
  Step();
  UIPanelLevel::Show();
  UIInput* field = Child(panelObject, "_game_obj/input_text")->GetComponent<UIInput>();
  EXPECT_EQ(field->value(), "Pet");
  // The spaces at both ends show that the name is stored untrimmed.
  field->SetValue(" Lady Grey ");
  KeyDown(KeyCode::Return);
  Step();
  EXPECT_EQ(GameSaveManager::getPLayerName(), " Lady Grey ");
  UIPanelLevel::Hide();
  // Changing the field without Return stores nothing, so the next Show must overwrite this text
  // with the saved name.
  field->SetValue("typed, never sent");
  UIPanelLevel::Show();
  EXPECT_EQ(field->value(), " Lady Grey ");
  UIPanelUpgrade::Show();
  EXPECT_EQ(Text(upgrade, "_game_obj/Player_name"), " Lady Grey ");
}

TEST_F(UIPanelLevelTest, TheHelpButtonOpensHelpAndClosesThePanel) {
  Make("UIPanelHowToPlay");
  Step();
  UIPanelLevel::Show();
  Click(panelObject, "_game_obj/levelbutton_list2/OpenHowToPlay");
  EXPECT_TRUE(UIPanelHowToPlay::is_on);
  EXPECT_FALSE(UIPanelLevel::is_on);
}

TEST_F(UIPanelLevelTest, AtStartTheFieldShowsTheStoredName) {
  // Saved before the second panel is made, because its field is filled from the store at start.
  GameSaveManager::SavePlayerName("Tofu");
  GameObject* other = Make("UIPanelLevel");
  Step();
  EXPECT_EQ(Text(other, "_game_obj/input_text"), "Tofu");
  EXPECT_EQ(UIPanelLevel::instance->get()->gameObject(), other);  // the last one made
}

class UIPanelLoadNameTest : public PanelsTest {};

TEST_F(UIPanelLoadNameTest, TheFirstLaunchAsksOnceAndAQuitThereKeepsPet) {
  // The rest of the test rests on this flag being unset, as on a first launch.
  ASSERT_FALSE(GameSaveManager::GetIsLoadName());
  GameObject* first = Make("UIPanelLoadName");
  EXPECT_FALSE(UIPanelLoadName::is_on);  // cleared at creation, shown at the first run
  Step();
  EXPECT_TRUE(UIPanelLoadName::is_on);
  EXPECT_TRUE(Child(first, "_game_obj")->activeSelf());
  EXPECT_TRUE(GameSaveManager::GetIsLoadName());  // stored while it is on screen
  // The player quits without confirming: the next launch has the default name and no panel.
  Object::DestroyImmediate(first);
  // Stands for the next launch: the prefs outlive the destroyed panel, so the stored flag keeps
  // the new one hidden.
  GameObject* next = Make("UIPanelLoadName");
  Step();
  EXPECT_FALSE(UIPanelLoadName::is_on);
  EXPECT_FALSE(Child(next, "_game_obj")->activeSelf());
  EXPECT_EQ(GameSaveManager::getPLayerName(), "Pet");
}

TEST_F(UIPanelLoadNameTest, BothWaysStoreTheTextExactlyWithoutAClickSound) {
  // With an AudioManager present, a click sound would be noticed, so the silence checked below
  // means something.
  Instantiate(Prefab("AudioManager"));
  // The texts cover leading, double and trailing spaces, a letter outside ASCII and an empty name,
  // none of which may be altered or refused.
  const struct {
    const char* way;
    std::string text;
  } cases[] = {{"ok button", "  Mr  Whiskers "}, {"submit", "Ω cat"}, {"ok button, empty", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    // Also clears the flag that the name was asked for; otherwise the panel would stay hidden from
    // the second round on.
    PlayerPrefs::DeleteAll();
    GameObject* go = Make("UIPanelLoadName");
    Step(5);
    ASSERT_TRUE(UIPanelLoadName::is_on);
    ASSERT_FALSE(SoundPlays());
    UIInput* field = Child(go, "_game_obj/input_text")->GetComponent<UIInput>();
    field->SetValue(c.text);
    if (std::string(c.way) == "submit") {
      KeyDown(KeyCode::Return);
      Step();
    } else {
      Click(go, "_game_obj/SureName");
    }
    // The default "unset" tells a stored empty name from a missing key, which the third case
    // depends on.
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName", "unset"), c.text);
    EXPECT_FALSE(UIPanelLoadName::is_on);
    EXPECT_FALSE(SoundPlays());
    // Removes this round's panel, so the next round tests only its own.
    Object::DestroyImmediate(go);
  }
}

}  // namespace
