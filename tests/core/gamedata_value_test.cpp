/*
 * Covers the path of a game table from text to typed lists: readTxt cuts rows and cells, the
 * column readers pick a column by its header and parse it, and the GameSaveManager getters apply
 * them to named tables. The column readers throw on bad data, while the getters turn that into an
 * empty list and a log entry. Flat and grouped readers choose their column by different rules, so
 * a header that suits one can mislead the other. The last tests cover cat names and values kept
 * between scenes.
 */
#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "engine/io/exceptions.h"
#include "engine/resources/resources.h"
#include "tests/core/content_root_guard.h"
#include "tests/support/headless_test.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Table = GamedataValue::Table;

class GamedataValueTest : public HeadlessTest {
 protected:
  // Puts a text through the real lookup under one fixed name, so a later call in the same test
  // must replace the earlier text. A missing table is recorded as a failure and yields an empty
  // Table, which lets the remaining cases run.
  Table Read(const std::string& text) {
    Resources::Register("table_test", text);
    auto table = GamedataValue::readTxt("table_test");
    EXPECT_TRUE(table.has_value());
    return table.value_or(Table{});
  }
};

// ---- Rows and cells ----

struct RowCase {
  const char* what;
  std::string text;
  Table rows;
};

TEST_F(GamedataValueTest, ReadTxtCutsLinesAndCells) {
  const std::vector<RowCase> cases = {
      {"a trailing break gives no empty row", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
      {"CR LF is one break", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
      {"LF CR leaves a row of one empty cell", "a\n\r1", {{"a"}, {""}, {"1"}}},
      {"consecutive commas give empty cells", "a,,b", {{"a", "", "b"}}},
      {"edge commas give empty cells", ",a,", {{"", "a", ""}}},
      {"no trimming and no quoting", " price,\"x\"", {{" price", "\"x\""}}},
      {"a byte-order mark at the start is skipped", "\xEF\xBB\xBF" "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
  };
  for (const RowCase& c : cases) EXPECT_EQ(Read(c.text), c.rows) << c.what;
}

TEST_F(GamedataValueTest, AMissingTableLogsExactlyOneInformationLine) {
  // With the content root at an empty folder, a name that was not registered cannot be found on
  // disk.
  NoContentFiles noFiles;
  EXPECT_FALSE(GamedataValue::readTxt("table_nowhere").has_value());
  EXPECT_EQ(LogLines(), std::vector<std::string>{"info [Levels] level data is null!"});
}

// A table file saved with a byte-order mark reads as the same file without one.
TEST_F(GamedataValueTest, ATableFileWithAByteOrderMarkReadsItsHeaderAsWritten) {
  TempDir root;
  std::filesystem::create_directories(root.path() / "resources");
  // Eight data rows, because the food getters need a full group of eight and give an empty list
  // for fewer.
  WriteBytes(root.path() / "resources" / "table_food.txt",
             "\xEF\xBB\xBF" "name,price\n0_0,5\n0_1,6\n0_2,7\n0_3,8\n0_4,9\n0_5,10\n0_6,11\n0_7,12\n");
  Resources::SetContentRoot(root.path());
  const std::optional<Table> table = GamedataValue::readTxt("table_food");
  const std::vector<std::vector<std::string>> names = GameSaveManager::GetFoodName();
  const std::vector<std::vector<int>> prices = GameSaveManager::GetFoodPrice();
  // The root is put back before the first ASSERT, which would leave the test on failure and skip
  // this step. The results above are already held as values.
  Resources::SetContentRoot({});
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->front(), (std::vector<std::string>{"name", "price"}));
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].front(), "0_0");
  ASSERT_EQ(prices.size(), 1u);
  EXPECT_EQ(prices[0], (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12}));
}

// ---- Column choice ----

struct FlatCase {
  const char* what;
  std::string header;
  const char* wanted;
  std::vector<float> values;
};

TEST_F(GamedataValueTest, FlatReadersPickTheFirstHeaderCellTheNameContains) {
  // The test is whether the wanted name contains the header cell, not the reverse. "MaxExp"
  // contains "Exp", so with Exp in front it takes column 0 and reads 1 and 4. "Exp" does not
  // contain "MaxExp", so it moves on to column 1 and reads 2 and 5. An empty cell is contained in
  // any name and therefore stops the search.
  const std::vector<FlatCase> cases = {
      {"MaxExp reads Exp when Exp stands first", "Exp,MaxExp,reward", "MaxExp", {1, 4}},
      {"MaxExp first reads MaxExp", "MaxExp,Exp,reward", "MaxExp", {1, 4}},
      {"Exp never reads MaxExp", "MaxExp,Exp,reward", "Exp", {2, 5}},
      {"reward reads its own column", "MaxExp,Exp,reward", "reward", {3, 6}},
      {"an empty cell captures every flat read", "MaxExp,,reward", "reward", {2, 5}},
      {"no qualifying cell reads column 0", "a,b,c", "reward", {1, 4}},
  };
  for (const FlatCase& c : cases) {
    const Table table = Read(c.header + "\n1,2,3\n4,5,6\n");
    EXPECT_EQ(GamedataValue::readTxtContentFloat(table, c.wanted), c.values) << c.what;
  }
}

TEST_F(GamedataValueTest, GroupedReadersPickTheEqualHeaderCellOrColumnZero) {
  const Table table = Read("name, price,price\nx,1,2\ny,3,4\nz,5,6\n");
  // The number list gives group sizes, filled with data rows from the top. Here {2} takes the rows
  // x and y from the last column, as " price" with its space is a different header; {1, 2} below
  // gives one row, then the next two.
  EXPECT_EQ(GamedataValue::readTxtContentInt2List(table, "price", {2}), (std::vector<std::vector<int>>{{2, 4}}));
  EXPECT_EQ(GamedataValue::readTxtContentString2List(table, " price", {1, 2}),
            (std::vector<std::vector<std::string>>{{"1"}, {"3", "5"}}));
  // No header equals this name, so column 0 is read and the row names come back.
  EXPECT_EQ(GamedataValue::readTxtContentString2List(table, "unlock_level", {3}),
            (std::vector<std::vector<std::string>>{{"x", "y", "z"}}));
  // No sizes means no groups, even though the table has rows.
  EXPECT_EQ(GamedataValue::readTxtContentInt2List(table, "price", {}), (std::vector<std::vector<int>>{}));
}

TEST_F(GamedataValueTest, CellsParseWithSignsAndSurroundingSpace) {
  const Table table = Read("v\n 7\n+3 \n-2\n\t1.5\n-.25\n");
  EXPECT_EQ(GamedataValue::readTxtContentFloat(table, "v"), (std::vector<float>{7, 3, -2, 1.5f, -0.25f}));
  const Table ints = Read("v\n 7\n+3 \n-2147483648\n");
  // The last value is the lowest int; one step past the other end, 2147483648, is rejected in the
  // next test.
  EXPECT_EQ(GamedataValue::readTxtContentInt(ints, "v"), (std::vector<int>{7, 3, -2147483648}));
}

TEST_F(GamedataValueTest, AMalformedTableThrowsToTheCaller) {
  // "v\n\n" is a header and a row with one empty cell, so it reaches the parser and fails there
  // instead of counting as a table without rows.
  const std::vector<std::pair<const char*, std::string>> badInts = {
      {"a word", "v\n1\nten\n"},     {"a fraction", "v\n1.5\n"},   {"an empty cell", "v\n\n"},
      {"two signs", "v\n+-1\n"},      {"out of range", "v\n2147483648\n"},
  };
  for (const auto& [what, text] : badInts) {
    EXPECT_THROW(GamedataValue::readTxtContentInt(Read(text), "v"), FormatException) << what;
  }
  // 1e99 is too large for a float, and "- 1" has a space between the sign and its digit, unlike
  // the space around a number that is accepted above.
  for (const char* text : {"v\nnan\n", "v\ninf\n", "v\n1e99\n", "v\n- 1\n", "v\n1.5x\n"}) {
    EXPECT_THROW(GamedataValue::readTxtContentFloat(Read(text), "v"), FormatException) << text;
  }
  EXPECT_THROW(GamedataValue::readTxtContentFloat(Table{}, "v"), FormatException);  // no header row
  // The row "3" has one cell, but b is column 1, so the fault lies in the row's shape and gives a
  // different exception from a bad number.
  EXPECT_THROW(GamedataValue::readTxtContentInt(Read("a,b\n1,2\n3\n"), "b"), ArgumentOutOfRangeException);
  // The group asks for three rows and the table has two.
  EXPECT_THROW(GamedataValue::readTxtContentInt2List(Read("v\n1\n2\n"), "v", {3}), ArgumentOutOfRangeException);
}

// ---- The getters over the game's tables ----

TEST_F(GamedataValueTest, TenFoodRowsGiveOneGroupOfTheFirstEight) {
  std::string food = "price,unlock_level,add_value,name\n";
  // Row 7 is "17,7,0.7,f7" and closes the group of eight; rows 8 and 9 are left out of the result
  // without an error.
  for (int i = 0; i < 10; ++i) {
    food += std::to_string(10 + i) + "," + std::to_string(i) + ",0." + std::to_string(i) + ",f" + std::to_string(i) + "\n";
  }
  Resources::Register("table_food", food);
  const auto prices = GameSaveManager::GetFoodPrice();
  ASSERT_EQ(prices.size(), 1u);
  EXPECT_EQ(prices[0], (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17}));
  EXPECT_EQ(GameSaveManager::GetFoodUnlockLevel()[0], (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_FLOAT_EQ(GameSaveManager::GetFoodAddExp()[0][7], 0.7f);
  EXPECT_EQ(GameSaveManager::GetFoodName()[0].back(), "f7");
}

TEST_F(GamedataValueTest, ACatTableWithoutANameColumnReadsColumnZero) {
  std::string cats = "price,unlock_level\n";
  // Row 20 starts with 100 * 20 = 2000. As no header equals the name column, that price comes back
  // as the cat's name.
  for (int i = 0; i < 21; ++i) cats += std::to_string(100 * i) + "," + std::to_string(i + 1) + "\n";
  Resources::Register("table_clothes", cats);
  const auto names = GameSaveManager::GetClothesName();
  ASSERT_EQ(names.size(), 1u);
  ASSERT_EQ(names[0].size(), 21u);
  EXPECT_EQ(names[0][20], "2000");
  EXPECT_EQ(GameSaveManager::GetClothesPrice()[0][3], 300);
  EXPECT_EQ(GameSaveManager::GetClothesUnlock()[0][3], 4);
}

TEST_F(GamedataValueTest, TheLevelGettersReadTheirColumnsByLevelNumber) {
  // The first data row stands for level 0, so the index in each list is the level number. MaxExp
  // comes before Exp because a search for "MaxExp" would otherwise stop at Exp.
  Resources::Register("table_level_exp", "MaxExp,Exp,reward\n0,0,0\n100,50,40\n150,60,55\n");
  EXPECT_EQ(GameSaveManager::GetLevelExp(), (std::vector<float>{0, 100, 150}));
  EXPECT_EQ(GameSaveManager::GetStatusExp(), (std::vector<float>{0, 50, 60}));
  EXPECT_EQ(GameSaveManager::GetLevelReward(), (std::vector<int>{0, 40, 55}));
}

TEST_F(GamedataValueTest, GettersGiveEmptyListsForAMissingOrMalformedTable) {
  // Also keeps table_clothes missing for the end of this test, where it is not registered.
  NoContentFiles noFiles;
  Resources::Register("table_level_exp", "MaxExp,Exp,reward\n100,fifty,40\n");
  EXPECT_TRUE(GameSaveManager::GetStatusExp().empty());
  EXPECT_TRUE(Debug::Count(LogLevel::Error) == 1u);
  // Each getter parses just the column it picks, so "fifty" under Exp spoils GetStatusExp but not
  // this one.
  EXPECT_EQ(GameSaveManager::GetLevelExp(), std::vector<float>{100});  // its own column is sound
  // One row cannot fill the group of eight, which adds the second error.
  Resources::Register("table_food", "price,unlock_level,add_value,name\n1,1,0.1,a\n");  // fewer than 8 rows
  EXPECT_TRUE(GameSaveManager::GetFoodPrice().empty());
  EXPECT_EQ(Debug::Count(LogLevel::Error), 2u);
  // Drops the two errors so that the comparison below sees the missing-table lines alone, one for
  // each getter. A missing table is logged as information, not as an error.
  Debug::ClearEntries();
  EXPECT_TRUE(GameSaveManager::GetClothesPrice().empty());
  EXPECT_TRUE(GameSaveManager::GetClothesName().empty());
  EXPECT_EQ(LogLines(), (std::vector<std::string>(2, "info [Levels] level data is null!")));
}

// ---- Names ----

TEST_F(GamedataValueTest, GetPetTagMapsTheTwentyOneNames) {
  const char letters1[] = "ABCDEFG";
  const char letters2[] = "ABC";
  // The tag is 3 * a + b: CatAA is 0, CatBA is 3 and CatGC is 20.
  int expected = 0;
  for (int a = 0; a < 7; ++a) {
    for (int b = 0; b < 3; ++b, ++expected) {
      const std::string name = std::string("Cat") + letters1[a] + letters2[b];
      EXPECT_EQ(GamedataValue::GetPetTag(name), expected) << name;
    }
  }
  // Unknown names also give 0, the tag of CatAA, so a caller cannot tell the two apart by the
  // result. CatHA and CatAD lie just past the last letter of each position.
  for (const char* other : {"catAB", "CATAB", "CatAb", "CatHA", "CatAD", "CatAB ", "CatA", "Dog", "", "CatAB1"}) {
    EXPECT_EQ(GamedataValue::GetPetTag(other), 0) << other;
  }
}

TEST_F(GamedataValueTest, CrossSceneValuesStartFreshInEveryRun) {
  // Each value is first moved off its starting value, or the checks after the reset would pass
  // without a reset.
  GamedataValue::Current_Pet_Is_True = true;
  GamedataValue::Current_Pet_Id = 5;
  GamedataValue::CurrentPetSate = PetState::EnumStatus::HAPPY;
  GamedataValue::Last_Scene_Name = std::string("OutDoorScene");
  GamedataValue::ads_show_count = 3;
  ResetProcessState();  // a relaunch
  EXPECT_FALSE(GamedataValue::Current_Pet_Is_True);
  EXPECT_EQ(GamedataValue::Current_Pet_Id, 0);
  EXPECT_EQ(GamedataValue::CurrentPetSate, PetState::EnumStatus::None);
  EXPECT_EQ(GamedataValue::Last_Scene_Name.get(), "");
  EXPECT_EQ(GamedataValue::ads_show_count, 0);
}

}  // namespace
