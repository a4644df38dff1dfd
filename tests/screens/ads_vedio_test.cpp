/*
 * Plays the four-card gift through its own buttons and watches coins, card faces, panels and the
 * banner. A rewarded video leads from the offer in panel1 to the deal in panel2, where the first
 * tap pays and a second tap or the timer closes. The first tests call Show2 directly and skip the
 * video; the later ones start at the offer. Tests that read the banner start the gateway first,
 * because the banner state lives there.
 */
#include "tests/screens/ads_fixture.h"

#include "core/game_data.h"
#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "home/touch_gift.h"
#include "screens/ads_vedio.h"
#include "screens/ui_panel_top_ads.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using GameDataSpace::GameData;

class AdsVedioTest : public AdsTest {
 protected:
  // The base set-up comes first because it registers the prefabs created here. The balance is
  // fixed at 1000 so that later sums can be exact.
  void SetUp() override {
    AdsTest::SetUp();
    Instantiate(Prefab("GameData"));
    giftObject = Instantiate(Prefab("AdsVedio"));
    gift = AdsVedio::instace->get();
    GameObject::Create("UIPanelTopAds")->AddComponent<UIPanelTopAds>();
    Step();
    GameData::GetSingleton()->SetCurrentCoin(1000);
  }
  int Coins() { return GameData::GetSingleton()->GetCurrentCoin(); }
  GameObject* Card(int i) { return gift->selectbutton[static_cast<std::size_t>(i)].get(); }
  GameObject* Face(int i) { return Card(i)->transform()->Find("Face")->gameObject(); }
  std::string Amount(int i) { return gift->selectlabel[static_cast<std::size_t>(i)]->text(); }
  void Tap(int i) { Card(i)->GetComponent<UIButton>()->Click(); }
  int FacesUp() {
    int n = 0;
    for (int i = 0; i < 4; ++i) n += Face(i)->activeSelf() ? 1 : 0;
    return n;
  }
  // The banner as the switch left it: the one sign that Close2 ran.
  bool Banner() { return MobileAdsManager::Instance->get()->IsUpperBanner; }
  // Looks for the text as shown at the moment. A picked card changes from "200" to "+200" and is
  // no longer found under "200". The -1 for no match must not go on to Tap, which uses its
  // argument as an index.
  int IndexOf(const std::string& amount) {
    for (int i = 0; i < 4; ++i) {
      if (Amount(i) == amount) return i;
    }
    return -1;
  }

  GameObject* giftObject = nullptr;
  AdsVedio* gift = nullptr;
};

// Runs 40 seeded deals, closing each before the next. The amounts are sorted as text, which puts
// "200" before "30". Four different amounts have 24 orders, so more than 10 distinct ones show a
// real shuffle.
TEST_F(AdsVedioTest, EveryDealPlacesEachAmountOnceFaceDown) {
  std::set<std::vector<std::string>> orders;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    Seed(seed);
    gift->Show2();
    std::vector<std::string> dealt;
    for (int i = 0; i < 4; ++i) dealt.push_back(Amount(i));
    orders.insert(dealt);
    std::vector<std::string> sorted = dealt;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"200", "30", "50", "60"}));
    EXPECT_TRUE(gift->list_coin_count.empty());
    EXPECT_EQ(FacesUp(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Card(i)->GetComponent<Animator>()->enabled());
    EXPECT_TRUE(gift->panel2->activeSelf());
    EXPECT_TRUE(gift->label_obj->activeSelf());
    EXPECT_FALSE(gift->is_select);
    gift->Close2();
  }
  EXPECT_GT(orders.size(), 10u);  // the order is drawn, not fixed
}

TEST_F(AdsVedioTest, ThePickPaysItsCardOnceAndASecondTapClosesAtOncePayingNothing) {
  StartGateway();
  gift->Show2();
  EXPECT_FALSE(Banner());
  const int picked = IndexOf("200");
  Tap(picked);
  EXPECT_EQ(Coins(), 1200);
  EXPECT_EQ(Amount(picked), "+200");
  EXPECT_EQ(gift->tag_num, picked);
  EXPECT_TRUE(Face(picked)->activeSelf());
  EXPECT_TRUE(Card(picked)->GetComponent<Animator>()->enabled());
  EXPECT_EQ(FacesUp(), 1);
  EXPECT_FALSE(gift->label_obj->activeSelf());
  EXPECT_EQ(gift->_sellect_effect->playCount(), 1);

  // Any other card will do; the remainder wraps from card 3 to card 0.
  Tap((picked + 1) % 4);
  EXPECT_EQ(Coins(), 1200);
  EXPECT_FALSE(gift->panel2->activeSelf());
  EXPECT_TRUE(Banner());
  EXPECT_EQ(gift->_sellect_effect->playCount(), 1);
}

// The steps add up to 0.95, 1.05, 3.95 and 4.05 seconds, one just before and one just after each
// of the two deadlines.
TEST_F(AdsVedioTest, AnUndisturbedDealTurnsTheFacesAt1sAndClosesAt4s) {
  StartGateway();
  gift->Show2();
  Tap(IndexOf("30"));
  Advance(0.95f);
  EXPECT_EQ(FacesUp(), 1);
  Advance(0.1f);
  EXPECT_EQ(FacesUp(), 4);
  Advance(2.9f);
  EXPECT_TRUE(gift->panel2->activeSelf());
  EXPECT_FALSE(Banner());
  Advance(0.1f);
  EXPECT_FALSE(gift->panel2->activeSelf());
  EXPECT_TRUE(Banner());
  EXPECT_EQ(Coins(), 1030);
}

TEST_F(AdsVedioTest, AnEarlyCloseCancelsTheDealsRevealAndClose) {
  StartGateway();
  gift->Show2();
  Tap(IndexOf("60"));
  Tap(IndexOf("50"));  // closes at once
  ASSERT_FALSE(gift->panel2->activeSelf());
  // Close2 has just turned the banner on. Hiding it by hand makes a late second Close2 visible, as
  // that would turn it on again.
  MobileAdsManager::Instance->get()->HideBannerAds();
  Advance(1.1f);
  EXPECT_EQ(FacesUp(), 1);
  // Together with the 1.1 seconds above this makes 4.6, well past the cancelled closing at 4
  // seconds.
  Advance(3.5f);
  EXPECT_FALSE(Banner());  // no second Close2
  // The next deal runs on its own times.
  gift->Show2();
  Tap(IndexOf("30"));
  Advance(1.05f);
  EXPECT_EQ(FacesUp(), 4);
  // 1000 + 60 + 30: the tap on "50" closed the first deal and paid nothing.
  EXPECT_EQ(Coins(), 1090);
}

TEST_F(AdsVedioTest, ACardNamedOtherThanOneToFourPaysNothing) {
  gift->Show2();
  for (const char* name : {"0", "5", "x", "", "2a"}) {
    SCOPED_TRACE(name);
    // Cleared for each name so that the call counts as a first pick and not as the closing tap.
    // "2a" shows that a leading valid digit is not enough.
    gift->is_select = false;
    GameObject* stray = GameObject::Create(name);
    gift->SelectGift(stray);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(FacesUp(), 0);
  }
  gift->SelectGift(nullptr);
  EXPECT_EQ(Coins(), 1000);
}

class GiftVideoTest : public AdsVedioTest {
 protected:
  // The ASSERT leaves this helper but not the test that called it.
  void Offer() {
    GameObject::Create("Box")->AddComponent<TouchGift>()->Click();
    ASSERT_TRUE(gift->panel1->activeSelf());
  }
  void Watch() { giftObject->transform()->Find("panel1/ShowRewardedAd")->gameObject()->GetComponent<UIButton>()->Click(); }
};

TEST_F(GiftVideoTest, AWatchedVideoClosesTheOfferAndDeals) {
  StartGateway();
  Offer();
  Watch();
  EXPECT_TRUE(gift->HasReward);
  Step(3);
  EXPECT_FALSE(gift->HasReward);
  EXPECT_FALSE(gift->panel1->activeSelf());
  EXPECT_TRUE(gift->panel2->activeSelf());
  EXPECT_NE(IndexOf("200"), -1);
}

TEST_F(GiftVideoTest, SkippedOrFailedVideosLeaveTheOffer) {
  StartGateway();
  Offer();
  // One offer serves both results, because it stays open after the first and can be watched again.
  for (VideoAdResult result : {VideoAdResult::Skipped, VideoAdResult::Failed}) {
    SCOPED_TRACE(static_cast<int>(result));
    video().placements()[VideoAds::kRewardedVideo].result = result;
    Watch();
    Step(3);
    EXPECT_FALSE(gift->HasReward);
    EXPECT_TRUE(gift->panel1->activeSelf());
    EXPECT_FALSE(gift->panel2->activeSelf());
  }
  // At least one and not exactly one, since the gateway listens for results too and logs the same
  // text.
  EXPECT_GE(LogCount("The ad did not finish due to an error."), 1);
}

TEST_F(GiftVideoTest, WithNoRewardedVideoReadyTheWatchButtonDoesNothing) {
  // Must come before the gateway and the offer, so that the video is not ready at any point of the
  // test.
  video().placements()[VideoAds::kRewardedVideo].readyAfter.reset();
  StartGateway();
  Offer();
  Watch();
  Step(3);
  EXPECT_FALSE(gift->HasReward);
  EXPECT_TRUE(gift->panel1->activeSelf());
  EXPECT_EQ(video().stats().shows, 0);
}

TEST_F(GiftVideoTest, AVideoOfAnotherListenerDealsNothing) {
  StartGateway();
  Offer();
  // Shown past the gift's button, so HasReward is not set and the gift ignores the result although
  // the placement is its own.
  VideoAds::Current().Show(VideoAds::kRewardedVideo);
  Step(3);
  EXPECT_TRUE(gift->panel1->activeSelf());
  EXPECT_FALSE(gift->panel2->activeSelf());
}

TEST_F(GiftVideoTest, WithoutAGatewayTheWatchButtonDoesNothing) {
  Offer();
  Watch();
  EXPECT_FALSE(gift->HasReward);
  EXPECT_TRUE(gift->panel1->activeSelf());
}

}  // namespace
