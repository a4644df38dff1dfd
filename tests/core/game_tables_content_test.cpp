#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "tests/support/headless_test.h"

#include <string>
#include <vector>

// The tables that ship with the game, read through the same getters the game uses.
namespace {

class GameTablesContentTest : public HeadlessTest {
 protected:
  void TearDown() override {
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);
    EXPECT_EQ(Debug::Count(LogLevel::Info), 0u);  // no table is missing
    HeadlessTest::TearDown();
  }
};

TEST_F(GameTablesContentTest, TheLevelTableGrowsSteadilyOverAboutThirtyLevels) {
  const std::vector<float> maxExp = GameSaveManager::GetLevelExp();
  const std::vector<float> exp = GameSaveManager::GetStatusExp();
  const std::vector<int> reward = GameSaveManager::GetLevelReward();
  ASSERT_GE(maxExp.size(), 26u);
  ASSERT_LE(maxExp.size(), 36u);
  ASSERT_EQ(exp.size(), maxExp.size());
  ASSERT_EQ(reward.size(), maxExp.size());
  // "MaxExp" must not read the "Exp" column: a level always needs more than one whole need pays.
  for (std::size_t level = 1; level < maxExp.size(); ++level) {
    EXPECT_GT(maxExp[level], exp[level]) << level;
    EXPECT_GT(exp[level], 0.0f) << level;
    EXPECT_GT(reward[level], 0) << level;
    if (level > 1) {
      EXPECT_GT(maxExp[level], maxExp[level - 1]) << level;
      EXPECT_GE(exp[level], exp[level - 1]) << level;
      EXPECT_GE(reward[level], reward[level - 1]) << level;
    }
  }
}

TEST_F(GameTablesContentTest, EightFoodsWithTheSpecialOnesFirst) {
  const auto price = GameSaveManager::GetFoodPrice();
  const auto unlock = GameSaveManager::GetFoodUnlockLevel();
  const auto addValue = GameSaveManager::GetFoodAddExp();
  const auto name = GameSaveManager::GetFoodName();
  ASSERT_EQ(price.size(), 1u);
  ASSERT_EQ(price[0].size(), 8u);
  ASSERT_EQ(name[0].size(), 8u);
  const std::size_t levels = GameSaveManager::GetLevelExp().size();
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_GT(price[0][i], 0) << i;
    EXPECT_GE(unlock[0][i], 1) << i;
    EXPECT_LT(static_cast<std::size_t>(unlock[0][i]), levels) << i;  // every food can be reached
    EXPECT_GT(addValue[0][i], 0.0f) << i;
    EXPECT_LE(addValue[0][i], 1.0f) << i;
    EXPECT_FALSE(name[0][i].empty()) << i;
  }
  // The feast (food_1_2) fills every need: it is the dearest food.
  for (std::size_t i = 0; i < 8; ++i) {
    if (i != 1) {
      EXPECT_LT(price[0][i], price[0][1]) << i;
    }
  }
}

TEST_F(GameTablesContentTest, TwentyOneCatsInTagOrderWithTheFirstOneFree) {
  const auto price = GameSaveManager::GetClothesPrice();
  const auto name = GameSaveManager::GetClothesName();
  ASSERT_EQ(price.size(), 1u);
  ASSERT_EQ(price[0].size(), 21u);
  ASSERT_EQ(name[0].size(), 21u);
  EXPECT_EQ(price[0][0], 0);
  for (std::size_t i = 1; i < 21; ++i) {
    EXPECT_GT(price[0][i], price[0][i - 1]) << i;
    EXPECT_FALSE(name[0][i].empty()) << i;
  }
  EXPECT_EQ(GameSaveManager::GetClothesUnlock()[0].size(), 21u);
}

}  // namespace
