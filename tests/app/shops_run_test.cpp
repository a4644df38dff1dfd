/*
 * Plays shop visits through the game's own script commands, with money, food and cat needs checked
 * in the stored preferences as well as on screen. Each test runs the game twice on one preferences
 * file: a short run seeds values and quits, then a second run, with a clock five seconds later,
 * clicks through the menus. The steps inside a script depend on each other, since each click needs
 * the panel or scene that the one before it opened.
 */
#include "tests/app/run_cathome.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs `script` from the living room with the store in `prefs`, at 50 frames a second.
CathomeRun RunHome(const std::string& prefs, const std::string& clock, const std::string& ads,
                   const std::string& script) {
  // The fixed step makes waits exact in frames: "wait 0.5" is 25 frames of 0.02 s. The script text
  // itself is handed over as RunCathome's last argument.
  return RunCathome({"--prefs", prefs, "--clock", clock, "--scene", "InDoorScene", "--dt", "0.02", "--ads", ads,
                     "--script", "-", "--quiet"},
                    script);
}

// Follows one purse through both shops: 1000 - 10 - 15 leaves 975 after the two foods, and 975 -
// 300 leaves 675 after the cat. The amount is checked in the store and on the labels, so a label
// that was not refreshed fails too. CatAB must be inactive at home before the purchase and active
// after it, which shows that the home scene picks up the new owner flag when it loads again.
TEST(ShopsRun, FoodsBoughtThroughTheMenuAndACatBoughtInTheCatShopLivesAtHome) {
  TempFolder dir;
  const std::string prefs = dir.path("p.sqlite");
  // Coins are set in a run of their own, so the run under test finds them already stored when it
  // starts.
  const CathomeRun seed = RunHome(prefs, "2026-05-04T09:00:00", "ready", "set-pref Coin int 1000\nquit\n");
  ASSERT_EQ(seed.status, 0) << seed.out << seed.err;

  const CathomeRun r = RunHome(prefs, "2026-05-04T09:00:05", "ready",
                               "wait 1\n"
                               "expect-active CatAB false\n"
                               "click UIHUD/OpenShopPanelButtonLayer\n"
                               "wait 0.5\n"
                               "expect-text UIPanelShopButton/current_coin 1000\n"
                               "click UIPanelShopButton/OpenFoodPanel\n"
                               "expect-active UIPanelShopButton/_game_obj false\n"
                               // Dry kibble for 10, then warm milk for 15.
                               "click Food3/3\n"
                               "click Food4/4\n"
                               "expect-pref Coin 975\n"
                               "expect-pref CurrentFoodCount 2\n"
                               "expect-pref CurrentFood0 0_2+1\n"
                               "expect-pref CurrentFood1 0_3+1\n"
                               "expect-text Food3/LabelNum 1\n"
                               "expect-text UIPanelfoodshop/coin_label 975\n"
                               "expect-text UIHUD/current_coin 975\n"
                               "click UIPanelfoodshop/ClosePanel\n"
                               "expect-active UIPanelfoodshop/_game_obj false\n"
                               "click UIHUD/OpenShopPanelButtonLayer\n"
                               "wait 0.5\n"
                               "click UIPanelShopButton/OpenShopRoomScene\n"
                               "wait 0.5\n"
                               "expect-scene ShopRoomScene\n"
                               "expect-active _allpet/CatAA true\n"
                               "expect-active sure true\n"
                               "click ButtonRight\n"
                               "expect-active _allpet/CatAB true\n"
                               "expect-text clothes_label_price 300\n"
                               "click buy/ButtonSureResObj\n"
                               "expect-pref Coin 675\n"
                               "expect-pref CatABPetIsBuy 1\n"
                               "expect-active sure true\n"
                               "expect-active buy false\n"
                               "expect-text coin_label 675\n"
                               "click ClosePanelShop\n"
                               "wait 1\n"
                               "expect-scene InDoorScene\n"
                               "wait 1\n"
                               "expect-active CatAB true\n"
                               "expect-pref Coin 675\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
}

// Guards against charging the same minutes twice, in the shop and again at home. The need is still
// 50 after 600 s in the shop, and the whole fall appears on return: 50 - 10 * 0.2 = 48 and 50 - 10
// * 0.1 = 49. A double charge would give 46 and 48.
TEST(ShopsRun, MinutesInTheCatShopAreChargedOnceOnTheWayBack) {
  TempFolder dir;
  const std::string prefs = dir.path("p.sqlite");
  // Both needs start at 50, well away from zero, so the full fall shows in the result.
  const CathomeRun seed = RunHome(prefs, "2026-05-04T09:00:00", "none",
                                  "set-pref CatAADataEat float 50\n"
                                  "set-pref CatAADataHappy float 50\n"
                                  "quit\n");
  ASSERT_EQ(seed.status, 0) << seed.out << seed.err;

  // The exit time is stored 2 s into the home; the shop stores none and lets no need fall.
  const CathomeRun r = RunHome(prefs, "2026-05-04T09:00:05", "none",
                               "wait 3\n"
                               "click UIHUD/OpenShopPanelButtonLayer\n"
                               "wait 0.5\n"
                               "click UIPanelShopButton/OpenShopRoomScene\n"
                               "wait 600\n"
                               "expect-scene ShopRoomScene\n"
                               "expect-pref CatAADataEat 50\n"
                               "click ClosePanelShop\n"
                               "wait 1\n"
                               "expect-scene InDoorScene\n"
                               // Ten minutes of 0.2 eat and 0.1 happiness a minute.
                               "expect-pref CatAADataEat 48\n"
                               "expect-pref CatAADataHappy 49\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
}

}  // namespace
