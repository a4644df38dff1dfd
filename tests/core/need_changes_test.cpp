/*
 * Checks how the cats' needs change with time: how many minutes a saved exit stamp is worth, what
 * the restore charges for them, the regular decay, the rise of a sleeping cat's sleep, and changes
 * to the selected cat. Where loading or the restore matters, saved values and the stamp are
 * written before Enter, since the scene reads them as it starts, and PassRestore then lets the
 * restore run. Results are read from the cats, from the store and from a probe that counts
 * requests to the needs panel.
 */
#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "engine/prefs/player_prefs.h"
#include "engine/time/device_clock.h"
#include "screens/ui_panel_pet_state.h"
#include "tests/fixtures/home_scene_fixture.h"

namespace {

class NeedChangesTest : public HomeSceneTest {};

// Counts the bar changes the needs panel is asked for.
class PanelProbe : public UIPanelpetState {
 public:
  // One counter for the four bars together; the values passed are ignored.
  int changes = 0;
  void ChangeLabeldefault(float, bool) override { ++changes; }
  void ChangeLabelEat(float, bool) override { ++changes; }
  void ChangeLabelHappy(float, bool) override { ++changes; }
  void ChangeLabelSleep(float, bool) override { ++changes; }
};

TEST_F(NeedChangesTest, TimeAwayInWholeMinutesWithinAMonth) {
  // A stamp is the month, a dash, and day times 86400 plus the second of the day. In "3-296430",
  // three days are 259200 and the remaining 37230 s are 10:20:30. At 11:20:29 that is 3599 s ago,
  // which makes 59 whole minutes; one second later it is 60.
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
  // The stamp holds no year, so the last row still gives 60. A stamp from another month gives a
  // flat 10000, whatever the real gap: the one from 31 March is just 40 minutes old.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stamp);
    GameSaveManager::SaveExitTime(c.stamp);
    SetClock(c.now);
    EXPECT_EQ(pets()->getSurplusTimeCount(), c.minutes);
  }
}

// Read at 11:20:29 on 3 March: "3-296430" is 59 minutes ago, and any good stamp of another month is 10000.
TEST_F(NeedChangesTest, AStampIsTwoDecimalWholesInRangeOrNoTimeAway) {
  // The clock stands at 3 * 86400 + 40829 = 300029 s into March, so "3-0" gives 300029 / 60 = 5000
  // whole minutes. The month must be 1 to 12 and the value 0 to 2764799, in bare digits: a sign, a
  // space, a point or a hex prefix makes the stamp worth 0.
  const struct {
    const char* stamp;
    int minutes;
  } cases[] = {
      {"3-296430-5", 59},       // a third part is ignored
      {"3-296430-", 59},
      {"3-296430-x-y", 59},
      {"03-296430", 59},        // a leading zero is still decimal
      {"3-0", 5000},            // the smallest value
      {"4-0", 10000},
      {"4-2764799", 10000},     // the largest value: 32 days less a second
      {"4-2764800", 0},         // 32 days
      {"3--60", 0},             // a negative value
      {"3--999999999999", 0},
      {"3-99999999999999999999", 0},
      {"-296430", 0},           // an empty month
      {"3-", 0},                // an empty value
      {"-", 0},
      {"3", 0},
      {"0-296430", 0},
      {"13-296430", 0},
      {"-3-296430", 0},
      {"+3-296430", 0},
      {"3-+296430", 0},
      {" 3-296430", 0},
      {"3- 296430", 0},
      {"3-296430 ", 0},
      {"3.0-296430", 0},
      {"3-0x10", 0},
  };
  Enter("InDoorScene");
  SetClock({2026, 3, 3, 11, 20, 29});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stamp);
    GameSaveManager::SaveExitTime(c.stamp);
    EXPECT_EQ(pets()->getSurplusTimeCount(), c.minutes);
  }
}

// What the time away charges when the home scene restores it: a stamp with a third part charges
// its 59 minutes; a negative value charges nothing and pays nothing.
TEST_F(NeedChangesTest, TheRestoreChargesWhatTheStampSays) {
  const struct {
    const char* stamp;
    int minutes;
  } cases[] = {{"3-296430-5", 59}, {"3--60", 0}, {"3--999999999999", 0}, {"13-296430", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stamp);
    // Written anew for each row, because the row before has changed the stored need. Experience
    // and level start at their lowest, so that any payment would show.
    GameSaveManager::SavePetDataEat("CatAA", 80.0f);
    GameSaveManager::SaveCurrentExp(0.0f);
    GameSaveManager::SaveCurrentLevel(1);
    GameSaveManager::SaveExitTime(c.stamp);
    SetClock({2026, 3, 3, 11, 20, 29});
    Enter("InDoorScene");
    PassRestore();
    // The formula has no lower limit, so it holds as long as 59 times the rate stays below 80.
    EXPECT_FLOAT_EQ(Cat(0)->pet_data_eat, 80.0f - static_cast<float>(c.minutes) * pets()->reduce_eat_value);
    // A negative number of minutes would turn the charge into a rise, and a rise pays experience;
    // zero shows that this did not happen.
    EXPECT_FLOAT_EQ(GameSaveManager::getCurrentExp(), 0.0f);
    EXPECT_EQ(GameSaveManager::getCurrentLevel(), 1);
  }
}

TEST_F(NeedChangesTest, DecayReachesOnlyOwnedCatsShownOrNot) {
  // CatAB has to be marked as bought, CatAA is owned from the start, and CatAC stays unowned.
  GameSaveManager::SavePetIsBuy("CatAB", true);
  for (const char* cat : {"CatAA", "CatAB", "CatAC"}) {
    GameSaveManager::SavePetDataEat(cat, 50.0f);
    GameSaveManager::SavePetDataDefult(cat, 50.0f);
  }
  Enter("InDoorScene");
  PassRestore();
  Cat(1)->gameObject()->SetActive(false);  // hidden, still owned
  const float eat = pets()->reduce_eat_value;
  // One minute of play costs one reduce_eat_value.
  Advance(60.0f, 0.25f);
  EXPECT_FLOAT_EQ(Cat(0)->pet_data_eat, 50.0f - eat);
  EXPECT_FLOAT_EQ(Cat(1)->pet_data_eat, 50.0f - eat);
  EXPECT_FLOAT_EQ(Cat(2)->pet_data_eat, 50.0f) << "an unowned cat never changes";
  // The decayed value must reach the store too. The two literals join into the key CatAADataEat.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("CatAAData" "Eat"), 50.0f - eat);
}

TEST_F(NeedChangesTest, ASleepingCatsSleepRisesAndPaysExperience) {
  GameSaveManager::SavePetIsSleep("CatAA", true);
  GameSaveManager::SavePetDataSleep("CatAA", 10.0f);
  Enter("InDoorScene");
  PassRestore();
  // Read after the restore, so that the comparison covers the three steps of sleep alone.
  const float expBefore = PlayerPrefs::GetFloat("CurrentExp");
  pets()->ChangeAllPetDataSleep(3);
  EXPECT_FLOAT_EQ(Cat(0)->pet_data_sleep, 10.0f + 3 * pets()->add_sleep_value);
  EXPECT_GT(PlayerPrefs::GetFloat("CurrentExp"), expBefore);
  // Far more than the need can hold, so the rise has to stop at 100.
  pets()->ChangeAllPetDataSleep(10000);
  EXPECT_FLOAT_EQ(Cat(0)->pet_data_sleep, 100.0f);
}

TEST_F(NeedChangesTest, TheRestoreReadsTheStampBeforeTheFirstRewrite) {
  GameSaveManager::SavePetDataEat("CatAA", 80.0f);
  SetClock({2026, 3, 3, 11, 20, 30});
  // If the regular rewrite came before the restore, the stamp would hold the present time and
  // nothing would be charged.
  GameSaveManager::SaveExitTime("3-296430");  // 60 minutes ago
  Enter("InDoorScene");
  Advance(0.4f);
  EXPECT_FLOAT_EQ(Cat(0)->pet_data_eat, 80.0f) << "nothing before 0.5 s";
  Advance(0.2f);
  EXPECT_FLOAT_EQ(Cat(0)->pet_data_eat, 80.0f - 60 * pets()->reduce_eat_value);
  EXPECT_EQ(GameSaveManager::getExitTime(), "3-296430") << "the first rewrite comes at 2 s";
  // Brings the time since loading to 0.4 + 0.2 + 1.5 = 2.1 s, just past the rewrite. At 11:20:32
  // on the 3rd the value is 259200 + 40832 = 300032.
  Advance(1.5f);
  EXPECT_EQ(GameSaveManager::getExitTime(), "3-300032") << "11:20:32";
}

TEST_F(NeedChangesTest, SelectedChangesNeedACatAndTheChargeLeavesThePanel) {
  Enter("InDoorScene");
  auto* panel = GameObject::Create("UIPanelpetState")->AddComponent<PanelProbe>();
  PassRestore();
  // With no cat selected the request is dropped: no need rises and no bar moves.
  pets()->ChangeCurrentPetDataEat(30.0f);  // nothing selected
  EXPECT_FLOAT_EQ(Cat(0)->pet_data_eat, 0.0f);
  EXPECT_EQ(panel->changes, 0);
  pets()->SetCurrentPetData(Cat(0));
  EXPECT_EQ(panel->changes, 4) << "a selection moves all four bars";
  pets()->ChangeCurrentPetDataEat(25.0f);
  EXPECT_FLOAT_EQ(Cat(0)->pet_data_eat, 25.0f);
  EXPECT_EQ(panel->changes, 5);
  // Takes the need from 25 down to its limit of 0. The count must stay at 5, four from the
  // selection and one from the change.
  pets()->ChangeAllPetData(10000);
  EXPECT_FLOAT_EQ(Cat(0)->pet_data_eat, 0.0f);
  EXPECT_EQ(panel->changes, 5) << "the decay and the time away leave the panel alone";
}

}  // namespace
