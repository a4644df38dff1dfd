/*
 * Plays through the cat shop: turning through the models, buying, and closing back to the scene
 * the player came from. The shown cat is an index shared by the model list, the name list and the
 * labels, and ownership and coins are checked in the stored data as well as on screen. Closing may
 * show an ad first, and the return then waits for a video result or an interstitial's close, so
 * those tests control readiness, duration and closing. Several also count listeners to show that a
 * shop that is gone leaves none behind.
 */
#include "core/cat_names.h"
#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "engine/ads/display_ads.h"
#include "engine/ads/video_ads.h"
#include "screens/mobile_ads_manager.h"
#include "screens/ui_panel_clothesshop.h"
#include "tests/screens/shop_fixture.h"

#include <string>
#include <vector>

namespace {

class CatShopTest : public ShopTest {
 protected:
  // The way back is static and is set before the load, so the shop already finds it when its scene
  // starts.
  void EnterShop(const std::string& from = GamedataValue::Scene_Name_Indoor) {
    UIPanelClothesshop::ShopRoom_LastSceneName = from;
    Enter(GamedataValue::Scene_Name_ShopRoom);
  }
  static UIPanelClothesshop* shop() { return Obj("UIPanelClothesshop")->GetComponent<UIPanelClothesshop>(); }
  // Returns every active index instead of the first, so a model left on by mistake makes the
  // comparison fail.
  static std::vector<int> ActiveModels() {
    std::vector<int> active;
    const auto& models = shop()->_allpet;
    for (std::size_t i = 0; i < models.size(); ++i) {
      if (models[i]->activeSelf()) active.push_back(static_cast<int>(i));
    }
    return active;
  }
  // Turns with the arrows until `tag` is shown.
  static void TurnTo(int tag) {
    while (shop()->current_big_tag != tag) Click("UIPanelClothesshop/ButtonRight");
  }
  std::string Scene() { return world().activeSceneName(); }
};

TEST_F(CatShopTest, TheArrowsTurnThroughAllCatsAndWrapAtBothEnds) {
  EnterShop();
  // Stops the test on a size mismatch, since the next loop indexes the models by the name list's
  // length.
  ASSERT_EQ(shop()->_allpet.size(), kCatNames.size());
  for (std::size_t i = 0; i < kCatNames.size(); ++i) EXPECT_EQ(shop()->_allpet[i]->name(), kCatNames[i]);
  EXPECT_EQ(ActiveModels(), std::vector<int>{0});
  EXPECT_EQ(Text("clothes_label_name"), "Mimi");

  struct Case {
    int from;
    const char* arrow;
    int to;
    const char* name;
    const char* price;
  };
  // With 21 cats the last index is 20: left from 0 wraps to 20, and right from 20 wraps to 0.
  const Case cases[] = {
      {0, "ButtonLeft", 20, "Duchess", "8300"},
      {20, "ButtonRight", 0, "Mimi", "0"},
      {0, "ButtonRight", 1, "Tiger", "300"},
      {5, "ButtonLeft", 4, "Pumpkin", "600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + c.arrow);
    // The index is set without redrawing, so the model on screen is still the previous row's. In
    // the last row model 1 is active while the index says 5, and the arrow must still leave only
    // model 4 on.
    shop()->current_big_tag = c.from;
    Click(std::string("UIPanelClothesshop/") + c.arrow);
    EXPECT_EQ(shop()->current_big_tag, c.to);
    EXPECT_EQ(ActiveModels(), std::vector<int>{c.to});
    EXPECT_EQ(Text("clothes_label_name"), c.name);
    EXPECT_EQ(Text("clothes_label_price"), c.price);
  }
}

TEST_F(CatShopTest, AnOwnedCatShowsSureAndOneNotOwnedShowsBuy) {
  // Stored before the shop loads. CatBA sits at index 3, so index 1 in between serves as the cat
  // not owned.
  GameSaveManager::SavePetIsBuy("CatBA", true);
  EnterShop();
  // CatAA is owned from the first launch.
  EXPECT_TRUE(Shown("UIPanelClothesshop/sure"));
  EXPECT_FALSE(Shown("UIPanelClothesshop/buy"));
  Click("UIPanelClothesshop/ButtonRight");
  EXPECT_FALSE(Shown("UIPanelClothesshop/sure"));
  EXPECT_TRUE(Shown("UIPanelClothesshop/buy"));
  TurnTo(3);
  EXPECT_TRUE(Shown("UIPanelClothesshop/sure"));
  EXPECT_FALSE(Shown("UIPanelClothesshop/buy"));
}

TEST_F(CatShopTest, ABuyChargesThePriceOnlyWhenTheCoinsSuffice) {
  struct Case {
    int coins;
    bool bought;
    int left;
  };
  // CatAC costs 350.
  const Case cases[] = {{349, false, 349}, {350, true, 0}, {351, true, 1}};
  // The rows stand one coin either side of the price: 349 is refused and kept, 350 leaves 0 and
  // 351 leaves 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    // Ownership is stored and would carry over from a row that bought the cat, so it is taken back
    // each time.
    GameSaveManager::SavePetIsBuy("CatAC", false);
    EnterShop();
    TurnTo(2);
    SetCoins(c.coins);
    // A refused buy leaves the coins as they were, so only a planted text can show that the label
    // was written again.
    shop()->coin_label->SetText("stale");
    Click("UIPanelClothesshop/buy/ButtonSureResObj");
    EXPECT_EQ(GameSaveManager::getPetIsBuy("CatAC"), c.bought);
    // The coins are checked twice, in the running game data and in the save, as a buy has to reach
    // both.
    EXPECT_EQ(Coins(), c.left);
    EXPECT_EQ(GameSaveManager::getCurrentCoin(), c.left);
    // The panel and the coin label are refreshed either way.
    EXPECT_EQ(Text("coin_label"), std::to_string(c.left));
    EXPECT_EQ(Shown("UIPanelClothesshop/sure"), c.bought);
    EXPECT_EQ(Shown("UIPanelClothesshop/buy"), !c.bought);
  }
}

TEST_F(CatShopTest, ACatAlreadyOwnedIsNeverChargedAgain) {
  GameSaveManager::SavePetIsBuy("CatAB", true);
  EnterShop();
  TurnTo(1);
  SetCoins(1000);
  // Called directly because an owned cat hides the buy button, and Click() insists on a shown one.
  // The second call checks that repeating it changes nothing either.
  shop()->ButtonSureResObj();
  shop()->ButtonSureResObj();
  EXPECT_EQ(Coins(), 1000);
  EXPECT_TRUE(GameSaveManager::getPetIsBuy("CatAB"));
  EXPECT_TRUE(Shown("UIPanelClothesshop/sure"));
}

TEST_F(CatShopTest, AShownIndexOutsideTheListsShowsAndChargesNothing) {
  EnterShop();
  // Plenty of coins, so a missing charge cannot be put down to the player being unable to pay.
  SetCoins(100000);
  // One below the first index, one past the last (20), and one far outside.
  for (int tag : {-1, 21, 400}) {
    SCOPED_TRACE(tag);
    shop()->current_big_tag = tag;
    shop()->ChangeClothes();
    shop()->ButtonSureResObj();
    EXPECT_TRUE(ActiveModels().empty());
    EXPECT_FALSE(Shown("UIPanelClothesshop/sure"));
    EXPECT_FALSE(Shown("UIPanelClothesshop/buy"));
    EXPECT_EQ(Coins(), 100000);
  }
  // A cat list shorter than the models: the cats past it cannot be bought.
  shop()->_allpetname.resize(3);
  // Index 5 is still within the models but past the three names left, so the model shows while
  // buying stays off.
  shop()->current_big_tag = 5;
  shop()->ChangeClothes();
  shop()->ButtonSureResObj();
  EXPECT_EQ(ActiveModels(), std::vector<int>{5});
  EXPECT_FALSE(Shown("UIPanelClothesshop/buy"));
  EXPECT_EQ(Coins(), 100000);
  EXPECT_FALSE(GameSaveManager::getPetIsBuy("CatBC"));
}

TEST_F(CatShopTest, ShowAdsOnlyLogs) {
  EnterShop();
  const int coins = Coins();
  // Taken before the press, so the check below proves that no video starts despite the button's
  // name.
  const int shows = VideoAds::Current().stats().shows;
  Click("UIPanelClothesshop/sure/ShowAds");
  Step(3);
  EXPECT_TRUE(Logged(LogLevel::Info, "Show Ads"));
  EXPECT_EQ(Scene(), GamedataValue::Scene_Name_ShopRoom);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(VideoAds::Current().stats().shows, shows);
}

TEST_F(CatShopTest, ClosingWithNothingReadyReturnsAtOnceToTheSceneLeft) {
  for (const std::string& from : {GamedataValue::Scene_Name_KitchenRoom, GamedataValue::Scene_Name_Outoor}) {
    SCOPED_TRACE(from);
    // With neither ad available there is nothing to wait for, so a single step after the press is
    // enough for the switch.
    NoInterstitial();
    NoVideo(VideoAds::kVideo);
    EnterShop(from);
    Click("UIPanelClothesshop/ClosePanelShop");
    Step();
    EXPECT_EQ(Scene(), from);
  }
}

TEST_F(CatShopTest, WithNoSceneToReturnToTheStoredHomeSceneIsChosen) {
  struct Case {
    int sceneId;
    const std::string& expected;
  };
  // With an empty way back the stored id decides: 2 leads to the yard, while 1 and 0 both lead
  // indoors.
  const Case cases[] = {{2, GamedataValue::Scene_Name_Outoor},
                        {1, GamedataValue::Scene_Name_Indoor},
                        {0, GamedataValue::Scene_Name_Indoor}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sceneId);
    NoInterstitial();
    NoVideo(VideoAds::kVideo);
    GameSaveManager::SaveCurrentSceneId(c.sceneId);
    EnterShop("");
    Click("UIPanelClothesshop/ClosePanelShop");
    Step();
    EXPECT_EQ(Scene(), c.expected);
    // Makes sure the empty name was never passed on as a scene to load, even if the right scene
    // was reached in the end.
    EXPECT_FALSE(Logged(LogLevel::Error, "Scene '' is not in the build"));
  }
}

TEST_F(CatShopTest, ClosingReturnsAfterTheVideoWhateverItsResult) {
  struct Case {
    VideoAdResult result;
    bool warns;
  };
  const Case cases[] = {{VideoAdResult::Failed, true}, {VideoAdResult::Skipped, false}, {VideoAdResult::Finished, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.result));
    // The failed result comes first and logs the warning; without clearing, the later rows would
    // find that old entry.
    Debug::ClearEntries();
    NoInterstitial();
    VideoAds::Current().placements()[VideoAds::kVideo].result = c.result;
    // Long enough for the three steps below to fall inside the video, which shows that the shop
    // waits for its end.
    VideoAds::Current().placements()[VideoAds::kVideo].duration = 1.0f;
    EnterShop(GamedataValue::Scene_Name_BedRoom);
    Click("UIPanelClothesshop/ClosePanelShop");
    EXPECT_TRUE(shop()->SceneVideo);
    Step(3);
    EXPECT_EQ(Scene(), GamedataValue::Scene_Name_ShopRoom) << "left before the video ended";
    Advance(1.0f);
    Step();
    EXPECT_EQ(Scene(), GamedataValue::Scene_Name_BedRoom);
    EXPECT_EQ(Logged(LogLevel::Warning, "The ad did not finish due to an error."), c.warns);
  }
}

TEST_F(CatShopTest, ClosingReturnsWhenTheInterstitialCloses) {
  NoVideo(VideoAds::kVideo);
  // Without a closing time the interstitial stays up until CloseShownInterstitials(), so the test
  // decides when the return happens.
  DisplayAds::Current().settings().interstitialClosesAfter.reset();
  EnterShop(GamedataValue::Scene_Name_KitchenRoom);
  const int shows = DisplayAds::Current().stats().interstitialShows;
  Click("UIPanelClothesshop/ClosePanelShop");
  Step(3);
  EXPECT_EQ(DisplayAds::Current().stats().interstitialShows, shows + 1);
  EXPECT_EQ(Scene(), GamedataValue::Scene_Name_ShopRoom);
  DisplayAds::Current().CloseShownInterstitials();
  Step(3);
  EXPECT_EQ(Scene(), GamedataValue::Scene_Name_KitchenRoom);
  // The handler removed itself: a later close reaches nothing of the shop.
  EXPECT_EQ(MobileAdsManager::Instance->get()->InterstitialClosed.count(), 0u);
}

TEST_F(CatShopTest, AShopLeftWhileItsInterstitialShowsLeavesNoHandlerBehind) {
  NoVideo(VideoAds::kVideo);
  DisplayAds::Current().settings().interstitialClosesAfter.reset();
  EnterShop(GamedataValue::Scene_Name_KitchenRoom);
  Click("UIPanelClothesshop/ClosePanelShop");
  // The press has attached the shop's handler. Without this check, the zero expected after the
  // scene change could pass with no handler ever added.
  ASSERT_EQ(MobileAdsManager::Instance->get()->InterstitialClosed.count(), 1u);
  ASSERT_TRUE(world().LoadSceneNow(GamedataValue::Scene_Name_Outoor));
  EXPECT_EQ(MobileAdsManager::Instance->get()->InterstitialClosed.count(), 0u);
  // Closing the ad only now would send a leftover handler to the kitchen, so staying in the yard
  // shows that it is gone.
  DisplayAds::Current().CloseShownInterstitials();
  Step(3);
  EXPECT_EQ(Scene(), GamedataValue::Scene_Name_Outoor);
}

TEST_F(CatShopTest, ClosingDrawsWhichAdComesFirstWhateverTheHomeScreensCounter) {
  int videos = 0, interstitials = 0;
  // The same eight seeds run with the counter at 0, 2 and 50, so both low and high values are
  // shown to have no say here.
  for (int count : {0, 2, 50}) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(std::to_string(count) + " seed " + std::to_string(seed));
      EnterShop(GamedataValue::Scene_Name_Indoor);
      // Set after the load and compared again after the close: the shop must neither consult this
      // counter nor change it.
      GamedataValue::ads_show_count = count;
      const int shownInterstitials = DisplayAds::Current().stats().interstitialShows;
      const int shownVideos = VideoAds::Current().stats().shows;
      Seed(seed);
      Click("UIPanelClothesshop/ClosePanelShop");
      const int i = DisplayAds::Current().stats().interstitialShows - shownInterstitials;
      const int v = VideoAds::Current().stats().shows - shownVideos;
      // Both kinds are ready, so the draw only picks which one shows; the sum catches both none
      // and two at once.
      EXPECT_EQ(i + v, 1) << "one ad at every close";
      interstitials += i;
      videos += v;
      EXPECT_EQ(GamedataValue::ads_show_count, count);
      Step(5);
      EXPECT_EQ(Scene(), GamedataValue::Scene_Name_Indoor);
    }
  }
  // Confirms that the seeds reached both outcomes, so neither kind went untested.
  EXPECT_GT(videos, 0);
  EXPECT_GT(interstitials, 0);
}

TEST_F(CatShopTest, TheShopLeavesTheVideoListenersWithItsScene) {
  // Other parts may already be listening, so the shop's own listener is measured as one more than
  // this.
  const std::size_t before = VideoAds::Current().listenerCount();
  EnterShop();
  EXPECT_EQ(VideoAds::Current().listenerCount(), before + 1);
  // Reloading the shop replaces one instance with another. The count must stay at before + 1;
  // before + 2 would mean that the old shop was still registered.
  ASSERT_TRUE(world().LoadSceneNow(GamedataValue::Scene_Name_ShopRoom));
  Step();
  EXPECT_EQ(VideoAds::Current().listenerCount(), before + 1);
}

}  // namespace
