/*
 * Plays the kitchen's food panel the way a player does: foods are written to the stored
 * preferences, the scene is entered with a cat selected, and taps go through the UI camera to the
 * toggle, the arrows and the eat buttons. The results are then read from the slots, the stored
 * entries, the cat's needs and the experience. A feeding is a timed sequence of flight, two
 * seconds of eating and a refresh, so many checks depend on how far the clock has been advanced.
 * Tests that set current_tag directly call ChangeFoodData afterwards, because the slots change at
 * that call.
 */
#include "home/panel_scene_kitchen.h"

#include "core/audio_manager.h"
#include "core/game_save_manager.h"
#include "core/gl_ani_controller.h"
#include "core/gamedata_value.h"
#include "core/scene_status_controller.h"
#include "engine/physics/collider.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_toggle.h"
#include "engine/widgets/ui_tween.h"
#include "home/food.h"
#include "screens/ui_panel_foodshop.h"
#include "screens/ui_panel_pet_state.h"
#include "tests/core/audio_test_util.h"
#include "tests/fixtures/home_scene_fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Entries = std::vector<std::string>;

// Records every need change the selected cat's needs panel is told of, in order.
class RecordingNeedsPanel : public UIPanelpetState {
 public:
  // Setting a need on the cat is recorded too, so a test clears this list after its own setup and
  // before the action it measures.
  std::vector<std::string> changes;
  // The overrides do not call the base class, so the labels stay untouched and the list is the
  // sole record of a change.
  void ChangeLabeldefault(float v, bool) override { changes.push_back("mood " + Text(v)); }
  void ChangeLabelEat(float v, bool) override { changes.push_back("eat " + Text(v)); }
  void ChangeLabelSleep(float v, bool) override { changes.push_back("sleep " + Text(v)); }
  void ChangeLabelHappy(float v, bool) override { changes.push_back("happy " + Text(v)); }

 private:
  // The value is cut to a whole number, so 50.0 reads "50" and a fraction would be dropped, not
  // rounded.
  static std::string Text(float v) { return std::to_string(static_cast<int>(v)); }
};

// "KitChenScene" of the game's content with CatAA selected and the stored foods a test gives.
class KitchenTest : public HomeSceneTest {
 protected:
  void Open(const Entries& entries) {
    // The foods are stored before the scene is entered, so the panel finds them from its first
    // frame. Tests may call this repeatedly; every call replaces panel and needs, and pointers
    // taken from an earlier scene must not be used afterwards.
    Store(entries);
    Enter("KitChenScene");
    pets()->SetCurrentPetData(Cat(0));
    needs = GameObject::Create("UIPanelpetState")->AddComponent<RecordingNeedsPanel>();
    Step();
    panel = PanelSceneKitchen::instance->get();
    ASSERT_NE(panel, nullptr);
  }
  // Opens the kitchen with the food panel shown, once the root has appeared.
  void OpenFoodPanel(const Entries& entries) {
    Open(entries);
    // The root appears half a second after the start, and until then the toggle cannot be tapped.
    Advance(0.6f);
    Click(Object("toggle_panel"));
    ASSERT_TRUE(panel->panel_food_visible);
  }

  static void Store(const Entries& entries) {
    // A shorter list does not erase the higher keys of a longer one stored before; the count tells
    // how many entries belong to the list.
    PlayerPrefs::SetInt("CurrentFoodCount", static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) PlayerPrefs::SetString("CurrentFood" + std::to_string(i), entries[i]);
  }
  static Entries Stored() { return GameSaveManager::GetCurrentFood(); }

  GameObject* Object(const std::string& path) const {
    // The places are tried in order: directly under the root, inside the food panel, then from the
    // panel's own transform. That lets callers name a slot, a button or a nested path such as
    // "panel2/ButtonEatFood" without knowing where it sits. A miss records a failure and returns
    // null.
    Transform* t = panel->transform()->Find("KitchenUICamera/_game_obj/" + path);
    if (!t) t = panel->transform()->Find("KitchenUICamera/_game_obj/panel_food/" + path);
    if (!t) t = panel->transform()->Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? t->gameObject() : nullptr;
  }
  Food* Slot(int i) const { return Object("panel" + std::to_string(i))->GetComponent<Food>(); }
  UISprite* Picture(int i) const { return Slot(i)->sprites.get(); }

  // A finger on the widget's centre, as its UI camera sees it.
  void Click(GameObject* widget) {
    ASSERT_NE(widget, nullptr);
    // The collider's centre is projected by the camera that draws the widget, so the tap passes
    // through real hit testing. A hidden or covered widget therefore does not react, as it would
    // not for a player.
    Camera* ui = widget->GetComponentInParent<UICamera>()->GetComponent<Camera>();
    const Vector3 at = ui->WorldToScreenPoint(widget->GetComponent<Collider>()->bounds().center);
    Tap(at.x, at.y);
  }
  void Eat(int slot) { Click(Object("panel" + std::to_string(slot) + "/ButtonEatFood")); }

  // What a slot shows: its picture's name and count, or nothing when the picture is hidden.
  std::optional<std::string> Shown(int i) const {
    // The count comes from the label and not from the store, so during a feeding this can still
    // give the old number.
    Food* food = Slot(i);
    if (!food->gameObject()->activeSelf() || !food->sprites->gameObject()->activeSelf()) return std::nullopt;
    return food->sprites->spriteName() + " x" + food->label->text();
  }

  PetData* cat() const { return Cat(0); }

  PanelSceneKitchen* panel = nullptr;
  RecordingNeedsPanel* needs = nullptr;
};

// Five foods, food_1_1 x1 .. food_1_5 x5.
Entries Foods(int n) {
  Entries out;
  // An entry reads "group_food+count" with both indices counted from zero, while picture names
  // count from one: index 2 gives "0_2+3", which is shown as food_1_3 x3.
  for (int i = 0; i < n; ++i) out.push_back("0_" + std::to_string(i) + "+" + std::to_string(i + 1));
  return out;
}

std::string ShownEntry(int index) {
  // In the lists made by Foods the name and the count both follow the index, so a slot filled from
  // the wrong entry fails on either.
  return "food_1_" + std::to_string(index + 1) + " x" + std::to_string(index + 1);
}

TEST_F(KitchenTest, TheSlotsShowTheCentreEntryAndItsNeighbours) {
  Open({});
  for (int n : {0, 1, 2, 3, 5}) {
    // An empty list still gets one pass, with centre 0, to check the notice for no food.
    for (int centre = 0; centre < std::max(n, 1); ++centre) {
      SCOPED_TRACE(testing::Message() << n << " entries, centre " << centre);
      Store(Foods(n));
      panel->current_tag = centre;
      // Direction 0 rereads the store and redraws around current_tag without sliding.
      panel->ChangeFoodData(0);
      EXPECT_EQ(panel->food_value, Foods(n));
      EXPECT_EQ(Object("nofoodpanel")->activeSelf(), n == 0);
      // The slot objects stay active even where a side has no neighbour; in that case the picture
      // inside is hidden instead.
      for (int i = 1; i <= 3; ++i) EXPECT_EQ(Slot(i)->gameObject()->activeSelf(), n > 0);
      if (n == 0) continue;
      // Neighbours wrap round from three entries up: with 5 entries and centre 0 the left one is
      // index 4. With two entries and centre 0 the left slot stays empty, since wrapping would
      // show index 1 on both sides.
      int left = centre - 1, right = centre + 1;
      if (left < 0 && n > 2) left = n - 1;
      if (right >= n && n > 2) right = 0;
      EXPECT_EQ(Shown(2), ShownEntry(centre));
      EXPECT_EQ(Shown(1), left >= 0 ? std::optional(ShownEntry(left)) : std::nullopt);
      EXPECT_EQ(Shown(3), right < n ? std::optional(ShownEntry(right)) : std::nullopt);
      // A hidden picture hides its count's frame too.
      EXPECT_EQ(Slot(1)->label->transform()->parent()->gameObject()->activeSelf(), left >= 0);
      EXPECT_EQ(Slot(3)->label->transform()->parent()->gameObject()->activeSelf(), right < n);
    }
  }
}

TEST_F(KitchenTest, TheArrowsWrapAroundTheEntries) {
  struct Row {
    int entries;
    int from;
    const char* arrow;
    int to;
  };
  // The arrows wrap even with two entries, where the side slots do not: from 0 the left arrow goes
  // to 1 although the left slot is empty. With one entry or none the index stays at 0.
  const Row rows[] = {
      {3, 0, "ButtonLeft", 2},  {3, 2, "ButtonRight", 0}, {3, 1, "ButtonRight", 2},
      {2, 0, "ButtonLeft", 1},  {2, 1, "ButtonRight", 0}, {1, 0, "ButtonRight", 0},
      {0, 0, "ButtonLeft", 0},  {0, 0, "ButtonRight", 0},
  };
  OpenFoodPanel(Foods(3));
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.entries << " entries, " << row.arrow << " from " << row.from);
    Store(Foods(row.entries));
    panel->current_tag = row.from;
    // The panel works on its own copy of the list, so it has to reread the store before the arrow
    // is tapped.
    panel->ChangeFoodData(0);
    Click(Object(row.arrow));
    EXPECT_EQ(panel->current_tag, row.to);
    if (row.entries > 0) {
      EXPECT_EQ(Shown(2), ShownEntry(row.to));
    }
  }
}

TEST_F(KitchenTest, TurnsSlideChangedPicturesFromTheNeighbouringSlot) {
  OpenFoodPanel({});
  // Slots away from the authored layout, so every start position tells which slot it came from.
  Object("panel1")->transform()->SetLocalPosition(Vector3(-160.0f, 0.0f, 4.0f));
  Object("panel2")->transform()->SetLocalPosition(Vector3(10.0f, 0.0f, 1.0f));
  Object("panel3")->transform()->SetLocalPosition(Vector3(140.0f, 0.0f, -3.0f));
  struct Row {
    int direction;
    int slot;
    float x, z;
  };
  // The depth is that of the slot on the entering side: panel3 for direction 2, panel1 for
  // direction 1. The x is usually that slot's own x, 140 or -160. The far slot takes its distance
  // from the middle instead: slot 1 gets 10 - (-160) = 170 in direction 2, and slot 3 gets 10 -
  // 140 = -130 in direction 1.
  const Row rows[] = {
      {2, 2, 140.0f, -3.0f}, {2, 1, 170.0f, -3.0f}, {2, 3, 140.0f, -3.0f},
      {1, 2, -160.0f, 4.0f}, {1, 1, -160.0f, 4.0f}, {1, 3, -130.0f, 4.0f},
  };
  Store(Foods(5));
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "direction " << row.direction << ", slot " << row.slot);
    // A slot slides when its food differs from the name remembered here, so clearing the names
    // makes all three slots count as changed.
    panel->food_1_name = panel->food_2_name = panel->food_3_name = "";
    panel->current_tag = 1;  // food_1_1 | food_1_2 | food_1_3
    // The direction chooses the side a picture comes from and does not move current_tag, so the
    // same three foods are shown in both directions.
    panel->ChangeFoodData(row.direction);
    auto* slide = Picture(row.slot)->GetComponent<UITweenPosition>();
    EXPECT_TRUE(slide->enabled());
    EXPECT_TRUE(slide->isPlaying());
    const float y = row.slot == 3 ? 25.0f : 40.0f;  // the two special foods stand higher
    EXPECT_EQ(slide->from, Vector3(row.x, y, row.z));
    EXPECT_EQ(slide->to, Vector3(0.0f, y, 0.0f));
    EXPECT_EQ(Picture(row.slot)->transform()->localPosition(), Vector3(row.x, y, row.z));
    Advance(0.3f);
    EXPECT_EQ(Picture(row.slot)->transform()->localPosition(), Vector3(0.0f, y, 0.0f));
    EXPECT_FALSE(slide->isPlaying());
  }

  // A refresh never slides, nor does a turn that leaves a slot's food as it was.
  panel->food_1_name = panel->food_2_name = panel->food_3_name = "";
  panel->ChangeFoodData(0);
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Picture(i)->GetComponent<UITweenPosition>()->isPlaying());
  // current_tag is still 1, so both turns find the names that the refresh has just remembered and
  // start no slide.
  panel->ChangeFoodData(2);
  panel->ChangeFoodData(1);
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Picture(i)->GetComponent<UITweenPosition>()->isPlaying());

  // Height by food: 40 for the two special ones, 25 for every other.
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    // Each pass puts a different food in the middle than the one before, which starts a new slide
    // and so sets a new target height. The second entry merely fills a side slot.
    Store({"0_" + std::to_string(row) + "+1", "0_7+1"});
    panel->current_tag = 0;
    panel->ChangeFoodData(2);
    EXPECT_EQ(Picture(2)->GetComponent<UITweenPosition>()->to.y, row < 2 ? 40.0f : 25.0f);
  }
}

TEST_F(KitchenTest, ThePicturesTakeTheirAtlasSize) {
  Open({"0_0+1", "0_3+1", "0_9+1"});
  // Moving the centre from 0 to 1 passes slot 3 from the second entry to the third, whose picture
  // is not in the atlas.
  panel->current_tag = 1;
  panel->ChangeFoodData(0);
  EXPECT_EQ(Picture(1)->width(), 76);   // food_1_1
  EXPECT_EQ(Picture(2)->height(), 64);  // food_1_4
  // No picture of that name: the widget keeps the size of the food it showed before (food_1_4).
  EXPECT_EQ(Picture(3)->spriteName(), "food_1_10");
  EXPECT_EQ(Picture(3)->width(), 56);
  EXPECT_EQ(Picture(3)->height(), 64);
}

TEST_F(KitchenTest, StaticCallsWithoutAPanelDoNothing) {
  PanelSceneKitchen::Show();
  PanelSceneKitchen::Hide();
  PanelSceneKitchen::IsChangedValue();
  // The flag changes together with a real panel, so Show without one leaves it false.
  EXPECT_FALSE(PanelSceneKitchen::is_on);

  Open(Foods(2));
  Advance(0.6f);
  EXPECT_TRUE(PanelSceneKitchen::is_on);
  Object::DestroyImmediate(panel->gameObject());
  EXPECT_FALSE(PanelSceneKitchen::instance->get());
  PanelSceneKitchen::Hide();
  PanelSceneKitchen::Show();
  PanelSceneKitchen::IsChangedValue();
  // Hide found no panel after the destruction, so the flag keeps the true it had before.
  EXPECT_TRUE(PanelSceneKitchen::is_on);
}

TEST_F(KitchenTest, TheRootShowsAfterHalfASecondAndTheToggleOpensTheFoodPanel) {
  Open(Foods(2));
  GameObject* root = panel->_game_obj.get();
  Advance(0.4f);
  EXPECT_FALSE(root->activeSelf());
  // Together the two waits pass the half second: the root is still hidden after 0.4 s and visible
  // after 0.55 s.
  Advance(0.15f);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_TRUE(PanelSceneKitchen::is_on);
  EXPECT_FALSE(panel->panel_food->activeSelf());
  EXPECT_FALSE(panel->toggle_panel->value());
  EXPECT_EQ(panel->ui_sprite->spriteName(), "button_food_closed");

  struct Row {
    bool open;
    const char* picture;
  };
  for (const Row& row : {Row{true, "button_food_open"}, Row{false, "button_food_closed"}, Row{true, "button_food_open"}}) {
    SCOPED_TRACE(row.picture);
    Click(Object("toggle_panel"));
    EXPECT_EQ(panel->panel_food_visible, row.open);
    EXPECT_EQ(panel->panel_food->activeSelf(), row.open);
    EXPECT_EQ(panel->toggle_panel->value(), row.open);
    EXPECT_EQ(panel->ui_sprite->spriteName(), row.picture);
  }

  // Hidden and shown again (as a covering screen does): the toggle follows the food panel.
  PanelSceneKitchen::Hide();
  EXPECT_FALSE(root->activeSelf());
  EXPECT_FALSE(PanelSceneKitchen::is_on);
  // The toggle is put out of step with the open food panel on purpose; Show has to set it back
  // from panel_food_visible.
  panel->toggle_panel->SetValue(false);
  PanelSceneKitchen::Show();
  EXPECT_TRUE(panel->toggle_panel->value());

  // The food shop's refresh only with the food panel open; its button opens the shop.
  Store(Foods(3));
  // The loop above ended with the food panel open, so this refresh takes in the three new entries.
  // After the next tap closes it, the same call must leave the old three in place.
  PanelSceneKitchen::IsChangedValue();
  EXPECT_EQ(panel->food_value.size(), 3u);
  Click(Object("toggle_panel"));
  Store(Foods(1));
  PanelSceneKitchen::IsChangedValue();
  EXPECT_EQ(panel->food_value.size(), 3u);
  Click(Object("OPenPanelFoodShop"));
  EXPECT_TRUE(UIPanelfoodshop::is_on);
}

TEST_F(KitchenTest, TheOpenPanelLeavesTheCatTappable) {
  OpenFoodPanel(Foods(3));
  Step();  // the follow camera in place
  // Starting at 50 leaves room for four taps of 5 each, ending at 70, so no rise is cut off at the
  // upper limit.
  cat()->SetPetDataDefault(50.0f);
  for (const char* part : {"neko:cl_Head", "neko:Hips", "neko:cl_LeftHand", "neko:cl_RightHand"}) {
    SCOPED_TRACE(part);
    GameObject* go = cat()->transform()->Find("CatAA_P_Cat/" + std::string(part))->gameObject();
    const Vector3 at = Camera::main()->WorldToScreenPoint(go->GetComponent<Collider>()->bounds().center);
    RaycastHit hit;
    // A widget hit at this point would take the tap away from the cat. The name in the message is
    // read just when the check fails, which is when hit holds a widget.
    EXPECT_FALSE(UICamera::Raycast(at, hit)) << hit.gameObject()->name();
    const float mood = cat()->pet_data_default;
    Tap(at.x, at.y);
    Advance(0.3f);
    EXPECT_FLOAT_EQ(cat()->pet_data_default, mood + 5.0f);
  }
}

TEST_F(KitchenTest, FeedingTakesOneUnitFliesAndEatsForTwoSeconds) {
  OpenFoodPanel({"0_2+2"});
  cat()->SetPetDataEat(30.0f);
  GameObject* morsel = panel->obj_food.get();
  GameObject* flying = panel->snap_Food->gameObject();

  Eat(2);
  // The unit leaves the store and the need rises at the press, before the flight. Until the
  // refresh at the end, the store and num1 say 1 while the label still says 2.
  EXPECT_EQ(Stored(), Entries{"0_2+1"});
  EXPECT_FLOAT_EQ(cat()->pet_data_eat, 40.0f);  // add_value 0.1
  EXPECT_EQ(Slot(2)->num1, 1);
  EXPECT_EQ(Slot(2)->label->text(), "2");  // until the refresh
  EXPECT_TRUE(panel->is_eat_food);
  EXPECT_TRUE(flying->activeSelf());
  EXPECT_EQ(panel->snap_Food->spriteName(), "food_1_3");
  EXPECT_EQ(panel->snap_Food->width(), 64);
  auto* flight = flying->GetComponent<UITweenPosition>();
  EXPECT_EQ(flight->from, Slot(2)->transform()->localPosition() + Vector3(0.0f, 175.0f, 0.0f));
  EXPECT_EQ(flight->to, panel->sprite_end->transform()->localPosition());

  // is_eat_food blocks further presses from the first one until the eating is over. This press and
  // the one made while eating must take nothing, which the store still holding one unit confirms
  // below.
  Eat(2);  // during the flight
  Advance(0.4f);
  EXPECT_FALSE(morsel->activeSelf());
  Advance(0.2f);  // the flight has ended
  EXPECT_FALSE(flying->activeSelf());
  EXPECT_TRUE(morsel->activeSelf());
  EXPECT_EQ(morsel->GetComponent<Renderer>()->material()->mainTexture()->name(), "food_1_3");
  EXPECT_EQ(cat()->GetComponent<GLAniController>()->m_currentAniClip, "Eat");
  Eat(2);  // while eating
  // The flight ends between 0.4 and 0.6 s after the press and the eating lasts 2 s more, so the
  // end falls between 2.4 and 2.6 s. This wait stops at 2.4 s and the next one at 2.6 s.
  Advance(1.8f);
  EXPECT_TRUE(morsel->activeSelf());
  EXPECT_TRUE(panel->is_eat_food);
  Advance(0.2f);
  EXPECT_FALSE(morsel->activeSelf());
  EXPECT_FALSE(panel->is_eat_food);
  EXPECT_EQ(Stored(), Entries{"0_2+1"});
  EXPECT_EQ(Shown(2), "food_1_3 x1");

  Eat(2);  // once the feeding is over
  // That was the last unit, so the entry itself is gone instead of staying with a count of 0.
  EXPECT_EQ(Stored(), Entries{});
  EXPECT_FLOAT_EQ(cat()->pet_data_eat, 50.0f);
}

TEST_F(KitchenTest, TheLastUnitRemovesTheEntryAndTheNextOneSlidesIn) {
  struct Row {
    Entries stored;
    int centre;
    Entries left;
    int tagAfter;
    const char* shownAfter;
  };
  // In the first row the index stays 0 and the next food moves into it. In the second, index 1
  // would lie past the single entry left, so it drops to 0.
  const Row rows[] = {
      {{"0_2+1", "0_3+4", "0_4+5"}, 0, {"0_3+4", "0_4+5"}, 0, "food_1_4 x4"},
      {{"0_3+4", "0_2+1"}, 1, {"0_3+4"}, 0, "food_1_4 x4"},  // the last entry: back to the new last one
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.centre);
    // Each row enters the scene again, so no feeding or slide from the row before is still
    // running.
    OpenFoodPanel(row.stored);
    panel->current_tag = row.centre;
    panel->ChangeFoodData(0);
    Eat(2);
    EXPECT_EQ(Stored(), row.left);
    Advance(0.6f);
    // The store has already lost the entry, but the slots keep the eaten food until the refresh,
    // so the picture does not change while the cat eats.
    EXPECT_EQ(Shown(2), "food_1_3 x1");  // not before the 2 s are over
    Advance(2.0f);
    EXPECT_EQ(panel->current_tag, row.tagAfter);
    EXPECT_EQ(Shown(2), row.shownAfter);
    auto* slide = Picture(2)->GetComponent<UITweenPosition>();
    EXPECT_TRUE(slide->isPlaying());
    EXPECT_EQ(slide->from.x, Object("panel3")->transform()->localPosition().x);  // from the right
  }
}

TEST_F(KitchenTest, TheSpecialFoodsChangeTheNeedsAfterTheirTableValue) {
  SceneStatusController* progress = SceneStatusController::GetSingleton();
  ASSERT_NE(progress, nullptr);

  // food_1_1: +20 from the table, then -100; experience only for the rise.
  OpenFoodPanel({"0_0+1"});
  cat()->SetPetDataEat(30.0f);
  // The rate and the experience are read before the feeding, because the feeding itself adds
  // experience and could change the level.
  const float perNeed = cat()->Status_Exp.at(static_cast<std::size_t>(progress->GetCurrentLevel()));
  const float exp = progress->GetCurrentExp();
  needs->changes.clear();
  Eat(2);
  // Two separate changes are reported: 30 + 20 = 50 from the table, then 50 - 100, which stops at
  // 0. The experience counts the 20 points gained and is not reduced by the fall.
  EXPECT_EQ(needs->changes, (std::vector<std::string>{"eat 50", "eat 0"}));
  EXPECT_FLOAT_EQ(cat()->pet_data_eat, 0.0f);
  EXPECT_FLOAT_EQ(progress->GetCurrentExp(), exp + 20.0f / 100.0f * perNeed);
  EXPECT_EQ(panel->_effect_tohanguary->playCount(), 1);
  EXPECT_TRUE(panel->_effect_tohanguary->gameObject()->activeSelf());

  // food_1_2: +100 from the table, then all four needs +100 in the order mood, eat, sleep, happiness.
  OpenFoodPanel({"0_1+1"});
  cat()->SetPetDataDefault(50.0f);
  cat()->SetPetDataEat(30.0f);
  cat()->SetPetDataSleep(40.0f);
  cat()->SetPetDataHappy(20.0f);
  needs->changes.clear();
  Eat(2);
  // The table value already takes 30 to the limit of 100, yet the second rise of the same need is
  // reported again although nothing changes.
  EXPECT_EQ(needs->changes,
            (std::vector<std::string>{"eat 100", "mood 100", "eat 100", "sleep 100", "happy 100"}));
  // Entering the scene again made a new effect, so its count starts from zero and does not include
  // the play from food_1_1.
  EXPECT_EQ(panel->_effect_tohanguary->playCount(), 1);

  // Any other food plays no effect.
  OpenFoodPanel({"0_5+1"});
  Eat(2);
  EXPECT_EQ(panel->_effect_tohanguary->playCount(), 0);
}

TEST_F(KitchenTest, APressOnAnEmptySideSlotOnlyClicksAndHidesTheAlert) {
  OpenFoodPanel({"0_2+3"});
  auto click = ConstantClip("click", 0.01f);
  AudioManager::instance->get()->buttonClick = click;
  AudioSource* effects = AudioManager::instance->get()->soundSource.get();
  // The source is silenced and given a known click first, so a sound playing after the press can
  // come from the press alone.
  effects->Stop();
  GamedataValue::eat_alerm_can_hide = false;

  QueueTouch(0, TouchPhase::Began, 0, 0);  // nothing there
  Step();
  // With a single entry the side slots have no food, so the handler is called directly with slot
  // 1. The press still clicks and lets the alert hide, but must stop before it takes food or
  // starts the flight.
  panel->ButtonEatFood(Slot(1)->gameObject());
  EXPECT_TRUE(effects->isPlaying());
  EXPECT_TRUE(GamedataValue::eat_alerm_can_hide);
  EXPECT_FALSE(panel->is_eat_food);
  EXPECT_EQ(Stored(), Entries{"0_2+3"});
  EXPECT_FALSE(panel->snap_Food->gameObject()->activeSelf());

  Eat(2);
  EXPECT_TRUE(panel->is_eat_food);
  EXPECT_EQ(Stored(), Entries{"0_2+2"});
}

TEST_F(KitchenTest, WithoutTheFlyingPictureTheFeedingEndsAtOnce) {
  OpenFoodPanel({"0_3+2"});
  // Without the flying picture there is no flight to wait for, so the morsel and the eating start
  // at the press and the 2 s run from there.
  Object::DestroyImmediate(panel->snap_Food->gameObject());
  Eat(2);
  EXPECT_TRUE(panel->obj_food->activeSelf());
  EXPECT_EQ(panel->obj_food->GetComponent<Renderer>()->material()->mainTexture()->name(), "food_1_4");
  EXPECT_EQ(cat()->GetComponent<GLAniController>()->m_currentAniClip, "Eat");
  EXPECT_TRUE(panel->is_eat_food);
  Advance(2.0f);
  EXPECT_FALSE(panel->obj_food->activeSelf());
  EXPECT_FALSE(panel->is_eat_food);
  Eat(2);
  EXPECT_EQ(Stored(), Entries{});
}

TEST_F(KitchenTest, EntriesThatAreNotFoodsAreLeftOutAndUnknownFoodsAddNothing) {
  // The first two entries cannot be shown, one without a readable food and one with a negative
  // count. The other two are well formed but name foods outside the table.
  OpenFoodPanel({"x+3", "0_2+-1", "0_9+1", "7_0+1"});
  EXPECT_EQ(panel->food_value, (Entries{"0_9+1", "7_0+1"}));
  EXPECT_EQ(Shown(2), "food_1_10 x1");
  EXPECT_EQ(Shown(3), "food_8_1 x1");
  cat()->SetPetDataEat(30.0f);
  const float exp = SceneStatusController::GetSingleton()->GetCurrentExp();

  Eat(2);
  // The eaten food stood first in the panel but third in the store, so the removal must find the
  // stored entry itself and not use the position shown. The two unusable entries stay stored.
  EXPECT_EQ(Stored(), (Entries{"x+3", "0_2+-1", "7_0+1"}));
  // Nothing from the table; but "food_1_10" contains "food_1_1", so the special food's -100 follows.
  EXPECT_FLOAT_EQ(cat()->pet_data_eat, 0.0f);
  EXPECT_EQ(panel->_effect_tohanguary->playCount(), 1);
  // Long enough for the flight and the 2 s of eating, so the refresh has taken place.
  Advance(2.7f);
  EXPECT_EQ(panel->obj_food->GetComponent<Renderer>()->material()->mainTexture(), nullptr);  // no such picture
  EXPECT_EQ(Shown(2), "food_8_1 x1");
  cat()->SetPetDataEat(30.0f);
  Eat(2);
  EXPECT_EQ(Stored(), (Entries{"x+3", "0_2+-1"}));
  // The name "food_8_1" contains neither special name, so with no table value the need stays where
  // it was set.
  EXPECT_FLOAT_EQ(cat()->pet_data_eat, 30.0f);
  Advance(2.7f);
  EXPECT_FLOAT_EQ(SceneStatusController::GetSingleton()->GetCurrentExp(), exp);
  // The notice depends on the usable foods and not on the store, which still holds two entries.
  EXPECT_TRUE(Object("nofoodpanel")->activeSelf());
}

}  // namespace
