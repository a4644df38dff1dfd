#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "engine/prefs/player_prefs.h"
#include "engine/time/device_clock.h"
#include "screens/ui_panel_pet_state.h"
#include "tests/core/home_scene_fixture.h"

namespace {

class NeedChangesTest : public HomeSceneTest {};

// Counts the bar changes the needs panel is asked for.
class PanelProbe : public UIPanelpetState {
 public:
  int changes = 0;
  void ChangeLabeldefault(float, bool) override { ++changes; }
  void ChangeLabelEat(float, bool) override { ++changes; }
  void ChangeLabelHappy(float, bool) override { ++changes; }
  void ChangeLabelSleep(float, bool) override { ++changes; }
};

TEST_F(NeedChangesTest, TimeAwayInWholeMinutesWithinAMonth) {
  struct Case {
    const char* stamp;
    DateTime now;
    int minutes;
  } cases[] = {
      {"", {2026, 3, 3, 11, 20, 29}, 0},
      {"3-296430", {2026, 3, 3, 11, 20, 29}, 59},
      {"3-296430", {2026, 3, 3, 11, 20, 30}, 60},
      {"3-2763000", {2026, 4, 1, 0, 10, 0}, 10000},               // 31 March 23:30 read in April
      {"3-417600", {2026, 3, 5, 9, 0, 0}, 780},                   // 20:00 on the 4th, 09:00 on the 5th
      {"3-296430", {2026, 3, 3, 10, 0, 0}, 0},                    // the clock was set back
      {"3-abc", {2026, 3, 3, 10, 0, 0}, 0},                       // unparsable
      {"x-296430", {2026, 3, 3, 10, 0, 0}, 0},
      {"3-296430", {2025, 3, 3, 11, 20, 30}, 60},                 // another year, same month
  };
  Enter("InDoorScene");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stamp);
    GameSaveManager::SaveExitTime(c.stamp);
    SetClock(c.now);
    EXPECT_EQ(pets()->getSurplusTimeCount(), c.minutes);
  }
}

TEST_F(NeedChangesTest, DecayReachesOnlyOwnedCatsShownOrNot) {
  GameSaveManager::SavePetIsBuy("CatAB", true);
  for (const char* cat : {"CatAA", "CatAB", "CatAC"}) {
    GameSaveManager::SavePetDataEat(cat, 50.0f);
    GameSaveManager::SavePetDataDefult(cat, 50.0f);
  }
  Enter("InDoorScene");
  PassRestore();
  Cat(1)->gameObject()->SetActive(false);  // hidden, still owned
  const float eat = pets()->reduce_eat_value;
  Advance(60.0f, 0.25f);
  EXPECT_FLOAT_EQ(Cat(0)->pet_data_eat, 50.0f - eat);
  EXPECT_FLOAT_EQ(Cat(1)->pet_data_eat, 50.0f - eat);
  EXPECT_FLOAT_EQ(Cat(2)->pet_data_eat, 50.0f) << "an unowned cat never changes";
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("CatAAData" "Eat"), 50.0f - eat);
}

TEST_F(NeedChangesTest, ASleepingCatsSleepRisesAndPaysExperience) {
  GameSaveManager::SavePetIsSleep("CatAA", true);
  GameSaveManager::SavePetDataSleep("CatAA", 10.0f);
  Enter("InDoorScene");
  PassRestore();
  const float expBefore = PlayerPrefs::GetFloat("CurrentExp");
  pets()->ChangeAllPetDataSleep(3);
  EXPECT_FLOAT_EQ(Cat(0)->pet_data_sleep, 10.0f + 3 * pets()->add_sleep_value);
  EXPECT_GT(PlayerPrefs::GetFloat("CurrentExp"), expBefore);
  pets()->ChangeAllPetDataSleep(10000);
  EXPECT_FLOAT_EQ(Cat(0)->pet_data_sleep, 100.0f);
}

TEST_F(NeedChangesTest, TheRestoreReadsTheStampBeforeTheFirstRewrite) {
  GameSaveManager::SavePetDataEat("CatAA", 80.0f);
  SetClock({2026, 3, 3, 11, 20, 30});
  GameSaveManager::SaveExitTime("3-296430");  // 60 minutes ago
  Enter("InDoorScene");
  Advance(0.4f);
  EXPECT_FLOAT_EQ(Cat(0)->pet_data_eat, 80.0f) << "nothing before 0.5 s";
  Advance(0.2f);
  EXPECT_FLOAT_EQ(Cat(0)->pet_data_eat, 80.0f - 60 * pets()->reduce_eat_value);
  EXPECT_EQ(GameSaveManager::getExitTime(), "3-296430") << "the first rewrite comes at 2 s";
  Advance(1.5f);
  EXPECT_EQ(GameSaveManager::getExitTime(), "3-300032") << "11:20:32";
}

TEST_F(NeedChangesTest, SelectedChangesNeedACatAndTheChargeLeavesThePanel) {
  Enter("InDoorScene");
  auto* panel = GameObject::Create("UIPanelpetState")->AddComponent<PanelProbe>();
  PassRestore();
  pets()->ChangeCurrentPetDataEat(30.0f);  // nothing selected
  EXPECT_FLOAT_EQ(Cat(0)->pet_data_eat, 0.0f);
  EXPECT_EQ(panel->changes, 0);
  pets()->SetCurrentPetData(Cat(0));
  EXPECT_EQ(panel->changes, 4) << "a selection moves all four bars";
  pets()->ChangeCurrentPetDataEat(25.0f);
  EXPECT_FLOAT_EQ(Cat(0)->pet_data_eat, 25.0f);
  EXPECT_EQ(panel->changes, 5);
  pets()->ChangeAllPetData(10000);
  EXPECT_FLOAT_EQ(Cat(0)->pet_data_eat, 0.0f);
  EXPECT_EQ(panel->changes, 5) << "the decay and the time away leave the panel alone";
}

}  // namespace
