/*
 * Checks the saved game values through two doors: the manager's getters and savers on one side,
 * and the raw PlayerPrefs keys on the other. Writing through one and reading through the other
 * fixes the key names, the defaults and the stored form, which existing saves depend on. The
 * second half covers the food inventory, a list spread over numbered string keys plus a count,
 * where the count alone decides how many entries are read.
 */
#include "core/game_save_manager.h"
#include "engine/debug/log.h"
#include "engine/prefs/player_prefs.h"
#include "tests/support/headless_test.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

// Several tests read defaults without clearing the store, so they rely on the base fixture to
// start them with an empty one.
class GameSaveManagerTest : public HeadlessTest {};

TEST_F(GameSaveManagerTest, AFirstLaunchReadsEveryHomeDefault) {
  EXPECT_EQ(GameSaveManager::getCurrentCoin(), 200);
  EXPECT_EQ(GameSaveManager::getCurrentLevel(), 1);
  EXPECT_EQ(GameSaveManager::getCurrentSceneId(), 0);
  EXPECT_EQ(GameSaveManager::getCurrentExp(), 0.0f);
  EXPECT_EQ(GameSaveManager::getPLayerName(), "Pet");
  EXPECT_EQ(GameSaveManager::getExitTime(), "");
  EXPECT_TRUE(GameSaveManager::GetIsMusic());
  EXPECT_TRUE(GameSaveManager::GetIsSound());
  EXPECT_FALSE(GameSaveManager::GetIsFirstLoading());
  EXPECT_FALSE(GameSaveManager::GetIsLoadName());
  EXPECT_FALSE(GameSaveManager::GetIsRecording());
  EXPECT_TRUE(GameSaveManager::GetCurrentFood().empty());
}

TEST_F(GameSaveManagerTest, OnlyTheFirstCatIsOwnedAtFirstLaunch) {
  EXPECT_TRUE(GameSaveManager::getPetIsBuy("CatAA"));
  // "catAA" and "CatAA " differ from the owned cat by case and by a trailing space, so the name
  // has to match exactly. Unknown names and the empty name read as plain defaults and raise no
  // error.
  for (const char* name : {"CatAB", "CatGC", "catAA", "CatAA ", "Pet", ""}) {
    EXPECT_FALSE(GameSaveManager::getPetIsBuy(name)) << name;
    EXPECT_FALSE(GameSaveManager::getPetIsSleep(name)) << name;
    EXPECT_EQ(GameSaveManager::getPetDataDefult(name), 0.0f) << name;
    EXPECT_EQ(GameSaveManager::getPetSceneTag(name), 0) << name;
  }
}

// Each boolean key with its reader: true only for a stored 1.
struct BoolKey {
  const char* key;
  std::function<bool()> read;
};

TEST_F(GameSaveManagerTest, ABooleanIsTrueOnlyWhenTheStoredIntIsOne) {
  const std::vector<BoolKey> keys = {
      {"IsMusic", [] { return GameSaveManager::GetIsMusic(); }},
      {"IsSound", [] { return GameSaveManager::GetIsSound(); }},
      {"FirstLoading", [] { return GameSaveManager::GetIsFirstLoading(); }},
      {"IsLoadName", [] { return GameSaveManager::GetIsLoadName(); }},
      {"IsRecording", [] { return GameSaveManager::GetIsRecording(); }},
      {"CatAAPetIsBuy", [] { return GameSaveManager::getPetIsBuy("CatAA"); }},
      {"CatABPetIsSleep", [] { return GameSaveManager::getPetIsSleep("CatAB"); }},
  };
  for (const BoolKey& k : keys) {
    // 2 and -1 would be true under a nonzero test, so they tell it apart from a test for exactly
    // 1. The 0 also shows that a stored value beats a default of true, as with IsMusic.
    for (const int stored : {2, -1, 0}) {
      PlayerPrefs::SetInt(k.key, stored);
      EXPECT_FALSE(k.read()) << k.key << " holding " << stored;
    }
    PlayerPrefs::SetInt(k.key, 1);
    EXPECT_TRUE(k.read()) << k.key;
  }
}

TEST_F(GameSaveManagerTest, EverySaveIsInTheStoreWhenItReturns) {
  GameSaveManager::SaveCurrentLevel(7);
  GameSaveManager::SaveCurrentSceneId(2);
  GameSaveManager::SaveCurrentExp(12.5f);
  // A negative amount is stored as given; the saver does not clamp it to zero.
  GameSaveManager::SaveCurrentCoin(-20);
  GameSaveManager::SavePlayerName("Tom");
  GameSaveManager::SaveExitTime("3-296430");
  GameSaveManager::SaveIsMusic(false);
  GameSaveManager::SaveIsFirstLoading(true);
  GameSaveManager::SavePetDataDefult("CatBA", 1.5f);
  GameSaveManager::SavePetDataEat("CatBA", 2.5f);
  GameSaveManager::SavePetDataSleep("CatBA", 3.5f);
  GameSaveManager::SavePetDataHappy("CatBA", 4.5f);
  GameSaveManager::SavePetIsSleep("CatBA", true);
  GameSaveManager::SavePetIsBuy("CatAA", false);
  GameSaveManager::SavePetSceneTag("CatBA", 9);

  // Reading the raw keys proves the write itself, which a getter with a matching mistake in its
  // key could hide. Keys for a cat are its name followed by a suffix.
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentSceneId"), 2);
  EXPECT_EQ(PlayerPrefs::GetFloat("CurrentExp"), 12.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), -20);
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Tom");
  EXPECT_EQ(PlayerPrefs::GetString("ExitTime"), "3-296430");
  // The fallback of 7 tells a stored 0 from a missing key, which would also read as 0 without it.
  EXPECT_EQ(PlayerPrefs::GetInt("IsMusic", 7), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("FirstLoading"), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("CatBADataDefult"), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("CatBADataEat"), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("CatBADataSleep"), 3.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat("CatBADataHappy"), 4.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("CatBAPetIsSleep"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("CatAAPetIsBuy", 7), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("CatBASceneTag"), 9);
  // CatAA is owned by default, so this shows the stored 0 overriding that default.
  EXPECT_FALSE(GameSaveManager::getPetIsBuy("CatAA"));
  EXPECT_EQ(GameSaveManager::getPLayerName(), "Tom");
}

// ---- Food inventory ----

void StoreInventory(const std::vector<std::string>& entries) {
  // Lays out an inventory as the manager reads it: two entries become CurrentFood0, CurrentFood1
  // and a CurrentFoodCount of 2. Keys left by a longer list are not deleted here.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    PlayerPrefs::SetString("CurrentFood" + std::to_string(i), entries[i]);
  }
  PlayerPrefs::SetInt("CurrentFoodCount", static_cast<int>(entries.size()));
}

// One call of AddCurrentFood; a negative num takes food away.
struct Add {
  std::string name;
  int num;
};

struct InventoryCase {
  const char* what;
  std::vector<std::string> before;
  std::vector<Add> adds;
  std::vector<std::string> after;
};

TEST_F(GameSaveManagerTest, AddCurrentFoodRewritesTheInventory) {
  // An entry is a food name, a plus sign and an amount. With "0_1+2" stored, adding 1 of "0_12"
  // gives "0_1+3", because the given name contains "0_1". Taking 5 from "0_3+2" would leave -3, so
  // the entry goes instead of being stored. In the last case the adds run in turn: "0_0+1", then
  // "0_0+2", then "0_7+1" at index 1.
  const std::vector<InventoryCase> cases = {
      {"a removal moves later entries down", {"0_1+1", "0_4+3"}, {{"0_1", -1}}, {"0_4+3"}},
      {"an increment replaces the entry in place", {"0_4+3"}, {{"0_4", 2}}, {"0_4+5"}},
      {"an unknown food is appended", {"0_4+5"}, {{"0_6", 1}}, {"0_4+5", "0_6+1"}},
      {"the match is by containment in the given name", {"0_1+2"}, {{"0_12", 1}}, {"0_1+3"}},
      {"the first containing entry wins", {"0_2+1", "0_1+4"}, {{"0_12", 1}}, {"0_2+1", "0_1+5"}},
      {"a take-away below zero removes the entry", {"0_3+2"}, {{"0_3", -5}}, {}},
      {"a take-away from a missing food stores nothing", {"0_4+3"}, {{"0_3", -1}}, {"0_4+3"}},
      {"a take-away from an empty inventory stores nothing", {}, {{"0_3", -1}}, {}},
      {"an entry the game did not write is kept and skipped", {"0_5", "0_5+x", "0_5+2"}, {{"0_5", 1}},
       {"0_5", "0_5+x", "0_5+3"}},
      {"an empty inventory starts at index 0", {}, {{"0_0", 1}, {"0_0", 1}, {"0_7", 1}}, {"0_0+2", "0_7+1"}},
  };
  for (const InventoryCase& c : cases) {
    // Clears the entries and the count of the case before, which would otherwise leak into this
    // one.
    PlayerPrefs::DeleteAll();
    StoreInventory(c.before);
    for (const Add& a : c.adds) GameSaveManager::AddCurrentFood(a.name, a.num);
    EXPECT_EQ(GameSaveManager::GetCurrentFood(), c.after) << c.what;
  }
}

TEST_F(GameSaveManagerTest, ARemovalLeavesTheStaleLastKeyUnread) {
  StoreInventory({"0_1+1", "0_4+3"});
  // 1 - 1 = 0 removes the first entry, so "0_4+3" moves from index 1 to 0 and the count drops to
  // 1. Key 1 keeps its old copy, and the lower count is what hides it.
  GameSaveManager::AddCurrentFood("0_1", -1);
  EXPECT_EQ(PlayerPrefs::GetString("CurrentFood0"), "0_4+3");
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentFoodCount"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("CurrentFood1"), "0_4+3");
  EXPECT_EQ(GameSaveManager::GetCurrentFood(), std::vector<std::string>{"0_4+3"});
}

TEST_F(GameSaveManagerTest, GetCurrentFoodStopsAtTheCount) {
  PlayerPrefs::SetString("CurrentFood0", "0_2+4");
  PlayerPrefs::SetString("CurrentFood1", "0_5+1");
  EXPECT_TRUE(GameSaveManager::GetCurrentFood().empty());  // no count stored
  PlayerPrefs::SetInt("CurrentFoodCount", 1);
  EXPECT_EQ(GameSaveManager::GetCurrentFood(), std::vector<std::string>{"0_2+4"});
  PlayerPrefs::SetInt("CurrentFoodCount", 3);  // a missing index reads empty
  EXPECT_EQ(GameSaveManager::GetCurrentFood(), (std::vector<std::string>{"0_2+4", "0_5+1", ""}));
}

TEST_F(GameSaveManagerTest, AHugeFoodCountReadsAThousandEntriesWithOneWarning) {
  PlayerPrefs::SetString("CurrentFood0", "0_2+4");
  // Index 999 is the last one inside the limit and 1000 the first one beyond it, so the value at
  // the back shows exactly where reading stops.
  PlayerPrefs::SetString("CurrentFood999", "0_5+1");
  PlayerPrefs::SetString("CurrentFood1000", "0_6+1");
  // 1001 is the smallest count over the limit; INT_MAX shows that the work is bounded by the limit
  // and not by the stored number.
  for (const int count : {1001, INT_MAX}) {
    SCOPED_TRACE(count);
    Debug::ClearEntries();
    PlayerPrefs::SetInt("CurrentFoodCount", count);
    const std::vector<std::string> entries = GameSaveManager::GetCurrentFood();
    // An assertion that ends the test, since front() and back() on an empty vector are undefined.
    ASSERT_EQ(entries.size(), 1000u);
    EXPECT_EQ(entries.front(), "0_2+4");
    EXPECT_EQ(entries.back(), "0_5+1");
    ASSERT_EQ(Debug::Entries().size(), 1u);
    EXPECT_EQ(Debug::Entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(Debug::Entries()[0].text,
              "[Food] CurrentFoodCount is " + std::to_string(count) + "; reading the first 1000 entries");
  }
  Debug::ClearEntries();
  // A count of exactly 1000 is still within the limit and gives no warning; a negative count reads
  // as an empty list, also silently.
  PlayerPrefs::SetInt("CurrentFoodCount", 1000);
  EXPECT_EQ(GameSaveManager::GetCurrentFood().size(), 1000u);
  PlayerPrefs::SetInt("CurrentFoodCount", INT_MIN);
  EXPECT_TRUE(GameSaveManager::GetCurrentFood().empty());
  EXPECT_TRUE(Debug::Entries().empty());
}

TEST_F(GameSaveManagerTest, ATakeAwayFromAMissingFoodWritesNoKey) {
  GameSaveManager::AddCurrentFood("0_3", -1);
  // HasKey is needed here, because a stored empty string or a stored 0 would read the same as no
  // key at all.
  EXPECT_FALSE(PlayerPrefs::HasKey("CurrentFood0"));
  EXPECT_FALSE(PlayerPrefs::HasKey("CurrentFoodCount"));
}

}  // namespace
