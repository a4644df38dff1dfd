/*
 * Runs the food shop through its buttons and checks coins, stored food and labels after each
 * purchase. Where a test needs given food, it stores the entries first, then enters a scene and
 * shows the shop, since the shop reads stored state. An entry reads group, underscore, row, plus
 * sign, count, and the row is one less than the item number, so one unit of Food 8 is "0_7+1".
 * Closing is tested both with the kitchen present and without it.
 */
#include "core/audio_manager.h"
#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "engine/audio/audio_source.h"
#include "engine/prefs/player_prefs.h"
#include "home/panel_scene_kitchen.h"
#include "screens/ui_panel_earn_money.h"
#include "screens/ui_panel_foodshop.h"
#include "tests/screens/shop_fixture.h"

#include <string>
#include <vector>

namespace {

using Entries = std::vector<std::string>;

class FoodShopTest : public ShopTest {
 protected:
  static constexpr const char* kItems = "UIPanelfoodshop/_game_obj/_list_food/";

  // The ASSERT leaves only this helper when it fails, not the calling test, and it requires a void
  // return type.
  void Open(const std::string& scene = GamedataValue::Scene_Name_Indoor) {
    Enter(scene);
    UIPanelfoodshop::Show();
    ASSERT_TRUE(UIPanelfoodshop::is_on);
  }
  // Writes the list straight into the prefs: the length under CurrentFoodCount, then one key per
  // index from 0. Two entries give a count of 2 and the keys CurrentFood0 and CurrentFood1.
  static void Store(const Entries& entries) {
    PlayerPrefs::SetInt("CurrentFoodCount", static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) PlayerPrefs::SetString("CurrentFood" + std::to_string(i), entries[i]);
  }
  // The parentheses make "Food" + std::to_string(number) a string first; adding the two C strings
  // directly would not compile.
  static std::string Item(int number, const std::string& part = "") {
    return kItems + ("Food" + std::to_string(number)) + (part.empty() ? "" : "/" + part);
  }
  // The button inside an item is named by the bare number, so Buy(8) clicks Food8/8. PanelBuyFood
  // picks the food by that name.
  static void Buy(int number) { Click(Item(number, std::to_string(number))); }
  static std::vector<std::string> Counts() {
    std::vector<std::string> counts;
    for (int n = 1; n <= 8; ++n) counts.push_back(Text(Item(n, "LabelNum")));
    return counts;
  }
  static bool Clicking() { return AudioManager::instance->get()->soundSource->isPlaying(); }
};

TEST_F(FoodShopTest, AFoodSellsOnceTheLevelReachesItsUnlockAndTheCoinsCoverItsPrice) {
  // Food 8 unlocks at level 8 and costs 90.
  struct Case {
    int level;
    int coins;
    bool sold;
  };
  const Case cases[] = {{7, 1000, false}, {8, 1000, true}, {9, 1000, true},
                        {8, 89, false},   {8, 90, true},   {8, 91, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " coins " + std::to_string(c.coins));
    Store({});
    Open();
    SetLevel(c.level);
    SetCoins(c.coins);
    // Shown again because level and coins were set after Open.
    UIPanelfoodshop::Show();
    // Lets the click sound of the previous round run out, so that the sound heard after Buy
    // belongs to this purchase.
    Advance(1.0f);
    ASSERT_FALSE(Clicking());
    Buy(8);
    // Expected for a refused purchase too: the click sounds whether or not the food sells.
    EXPECT_TRUE(Clicking());
    const int left = c.sold ? c.coins - 90 : c.coins;
    EXPECT_EQ(GameSaveManager::getCurrentCoin(), left);
    EXPECT_EQ(GameSaveManager::GetCurrentFood(), c.sold ? Entries{"0_7+1"} : Entries{});
    EXPECT_EQ(Text("UIPanelfoodshop/_game_obj/coin_label"), std::to_string(left));
    EXPECT_EQ(Text(Item(8, "LabelNum")), c.sold ? "1" : "0");
    EXPECT_EQ(Text("UIHUD/_game_obj/current_coin"), std::to_string(left));
  }
}

TEST_F(FoodShopTest, AFirstUnitIsAppendedAndALaterOneRaisesItsCount) {
  // Row 5 is Food 6, which is never bought here, so its 2 must survive in first place.
  Store({"0_5+2"});
  Open();
  SetLevel(3);
  SetCoins(100);
  Buy(3);
  EXPECT_EQ(GameSaveManager::GetCurrentFood(), (Entries{"0_5+2", "0_2+1"}));
  Buy(3);
  Buy(4);
  EXPECT_EQ(GameSaveManager::GetCurrentFood(), (Entries{"0_5+2", "0_2+2", "0_3+1"}));
  // Rows 2, 3 and 5 hold 2, 1 and 2 units, which appear at Food 3, 4 and 6.
  EXPECT_EQ(Counts(), (std::vector<std::string>{"0", "0", "2", "1", "0", "2", "0", "0"}));
  EXPECT_EQ(GameSaveManager::getCurrentCoin(), 100 - 10 - 10 - 15);
  EXPECT_EQ(Text("UIPanelfoodshop/_game_obj/coin_label"), "65");
  EXPECT_EQ(Text("UIHUD/_game_obj/current_coin"), "65");
}

TEST_F(FoodShopTest, TheLabelsShowThePricesAndTheCountsByRowOnly) {
  struct Case {
    const char* what;
    Entries stored;
    std::vector<std::string> counts;
  };
  // In the second case both entries have row 2, and the first one found, 4, is shown rather than 9
  // or the sum 13. In the third, a row that is no number, a missing underscore, a missing count
  // and a negative count are passed over, so Food 3 takes its 5 from the fifth entry.
  const Case cases[] = {
      {"no food", {}, {"0", "0", "0", "0", "0", "0", "0", "0"}},
      {"the group is not compared", {"1_2+4", "0_2+9"}, {"0", "0", "4", "0", "0", "0", "0", "0"}},
      {"malformed entries are skipped", {"0_x+3", "02+7", "0_2+", "0_2+-1", "0_2+5", "0_7+12"},
       {"0", "0", "5", "0", "0", "0", "0", "12"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Store(c.stored);
    Open();
    EXPECT_EQ(Counts(), c.counts);
  }
  const char* prices[] = {"30", "300", "10", "15", "25", "40", "60", "90"};
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(Text(Item(n, "LabelPrice")), prices[n - 1]) << n;
}

TEST_F(FoodShopTest, AButtonThatNamesNoFoodChargesNothing) {
  Open();
  // Level and coins are ample, so only the button's name can stop the sale.
  SetLevel(30);
  SetCoins(1000);
  auto* shop = UIPanelfoodshop::instance->get();
  // The numbers 0 and 9 lie just outside items 1 to 8, and "3a" checks that a leading digit is not
  // enough.
  for (const char* name : {"0", "9", "-1", "x", "", "3a"}) {
    SCOPED_TRACE(name);
    GameObject* button = GameObject::Create(name);
    shop->PanelBuyFood(button);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_TRUE(GameSaveManager::GetCurrentFood().empty());
  }
  // Passes if the call simply returns.
  shop->PanelBuyFood(nullptr);
  // Tables shorter than the items: the items past them sell nothing.
  shop->price_value[0].resize(2);
  // Food 3 needs row 2, but after the resize only rows 0 and 1 are left.
  Buy(3);
  EXPECT_EQ(Coins(), 1000);
  EXPECT_TRUE(GameSaveManager::GetCurrentFood().empty());
}

TEST_F(FoodShopTest, ClosingInTheKitchenRefreshesTheOpenCarouselAndElsewhereOnlyHides) {
  Store({"0_4+1"});
  Open(GamedataValue::Scene_Name_KitchenRoom);
  PanelSceneKitchen* kitchen = PanelSceneKitchen::instance->get();
  ASSERT_NE(kitchen, nullptr);
  kitchen->ChangePanelStatus();
  SetCoins(50);
  Buy(3);
  // The open carousel keeps its old list until the shop closes; the purchase alone does not
  // refresh it.
  EXPECT_EQ(kitchen->food_value, Entries{"0_4+1"});
  Click("UIPanelfoodshop/_game_obj/ClosePanel");
  EXPECT_FALSE(UIPanelfoodshop::is_on);
  EXPECT_FALSE(Shown("UIPanelfoodshop/_game_obj"));
  EXPECT_EQ(kitchen->food_value, (Entries{"0_4+1", "0_2+1"}));

  Open(GamedataValue::Scene_Name_Outoor);
  Click("UIPanelfoodshop/_game_obj/ClosePanel");
  EXPECT_FALSE(UIPanelfoodshop::is_on);
  EXPECT_FALSE(Shown("UIPanelfoodshop/_game_obj"));
}

TEST_F(FoodShopTest, MoreOpensTheEarnMoneyPanel) {
  Open();
  Click("UIPanelfoodshop/_game_obj/More");
  EXPECT_FALSE(UIPanelfoodshop::is_on);
  EXPECT_FALSE(Shown("UIPanelfoodshop/_game_obj"));
  EXPECT_TRUE(UIPanelEarnMoney::is_on);
}

TEST_F(FoodShopTest, AFlagLeftSetInTheSceneLeftIsClearedByTheNextShop) {
  Open(GamedataValue::Scene_Name_KitchenRoom);
  // The scene changes without the shop being closed, so the static flag is still set when the next
  // scene's shop is created.
  ASSERT_TRUE(world().LoadSceneNow(GamedataValue::Scene_Name_BedRoom));
  EXPECT_FALSE(UIPanelfoodshop::is_on);
  EXPECT_FALSE(Shown("UIPanelfoodshop/_game_obj"));
}

}  // namespace
