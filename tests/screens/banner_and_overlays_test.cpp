/*
 * Drives the home scenes to see when the banner is on, which ways out hide it, and how closing the
 * cat overlays brings the other screens back. Tests enter a scene, use a button or the method
 * behind it, check what changed at once, and then let the scene change settle to see where it led.
 * Progress values and ad counters are static, so they outlive a scene; tests set them to known
 * values after entering and before the action under test. The second half adds small probe
 * components for facts that are gone once a press has returned.
 */
#include "tests/screens/home_screens_fixture.h"

#include "core/audio_manager.h"
#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "core/pet_data.h"
#include "core/pet_status_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_manager.h"
#include "screens/mobile_ads_manager.h"
#include "screens/ui_panel_default_state.h"
#include "screens/ui_panel_earn_money.h"
#include "screens/ui_panel_happ_state.h"
#include "screens/ui_panel_shop_button.h"
#include "minigames/ui_panel_play_game.h"
#include "screens/ui_panel_top_ads.h"

#include <functional>
#include <string>

namespace {

class BannerTest : public HomeScreensTest {
 protected:
  std::string Scene() const { return SceneManager::GetActiveScene().name; }
  UIPanelTopAds* top() const { return UIPanelTopAds::instance->get(); }
  static MobileAdsManager* ads() { return MobileAdsManager::Instance->get(); }
  // The switch as requested, which changes at once. BannerVisible looks at the view itself, which
  // may not exist yet, so tests step three frames before expecting it.
  bool BannerOn() const { return ads()->IsUpperBanner; }
  bool BannerVisible() const { return ads()->bannerViewTop && ads()->bannerViewTop->visible(); }
};

TEST_F(BannerTest, AtAHomeScenesStartThePlaceholderHidesAndTheBannerShows) {
  for (const char* scene : {"InDoorScene", "OutDoorScene", "KitChenScene", "BedRoomScene"}) {
    SCOPED_TRACE(scene);
    Enter(scene);
    EXPECT_FALSE(top()->_ads_top->activeSelf());
    EXPECT_TRUE(BannerOn());
    Step(3, kFrame);
    EXPECT_TRUE(BannerVisible());
  }
}

// Each case starts in a scene where the banner is visible and leaves by a different caller. The
// banner is checked right after the call and before Settle, so hiding it late, during the scene
// change, would fail.
TEST_F(BannerTest, EveryWayOutOfAHomeSceneHidesTheBannerFirst) {
  const struct {
    const char* caller;
    const char* scene;
    std::function<void()> leave;
  } cases[] = {
      {"display: to the yard", "InDoorScene", [] { UIHUD::instance->get()->OpenOutDoorScene(); }},
      {"display: to the living room", "OutDoorScene", [] { UIHUD::instance->get()->OpenIndoorScene(); }},
      {"display: mini-games", "InDoorScene", [] { UIHUD::instance->get()->OpenGameEarnPanel(); }},
      {"needs panel: to the bedroom", "InDoorScene",
       [] {
         // The needs panel is handed a button object and nothing else, so the object's name "4" is
         // what selects the bedroom.
         GameObject* button = GameObject::Create("4");
         UIPanelpetState::instance->get()->OpenScene(button);
       }},
      {"banner switch: mini-games", "BedRoomScene", [] { UIPanelTopAds::instance->get()->OpenGameScene(); }},
      {"play overlay: reset", "OutDoorScene", [] { UIPanelHappState::instance->get()->ResetPosition(); }},
      {"earn-money: mini-games", "KitChenScene", [] { UIPanelEarnMoney::instance->get()->OpenPlayGamePanel(); }},
      {"needs panel: mini-games", "OutDoorScene", [] { UIPanelpetState::instance->get()->OpenGameEarnPanel(); }},
      {"shop menu: cat shop", "InDoorScene", [] { UIPanelShopButton::instance->get()->OpenShopRoomScene(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caller);
    Enter(c.scene);
    Step(3, kFrame);
    ASSERT_TRUE(BannerVisible());
    GamedataValue::ads_show_count = 0;  // no ad chance on the way
    c.leave();
    EXPECT_FALSE(BannerOn());
    EXPECT_FALSE(BannerVisible());
    Settle();
  }
}

TEST_F(BannerTest, TheCameraOverlayButtonLeavesTheBannerAsItIs) {
  Enter("InDoorScene");
  Step(3, kFrame);
  hud()->OpenAR();
  EXPECT_TRUE(BannerVisible());
  // Second half of the check: with the banner off, the camera button must not turn it on either.
  ads()->HideBannerAds();
  hud()->OpenAR();
  EXPECT_FALSE(BannerOn());
}

TEST_F(BannerTest, TheMiniGameButtonRecordsTheWayBackOnlyFromTheLivingRoomAndTheYard) {
  const struct {
    const char* scene;
    const char* lastAfter;
  } cases[] = {{"InDoorScene", "InDoorScene"},
               {"OutDoorScene", "OutDoorScene"},
               {"KitChenScene", "OutDoorScene"},
               {"BedRoomScene", "OutDoorScene"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    GamedataValue::Last_Scene_Name = std::string("OutDoorScene");
    Enter(c.scene);
    // Set again after entering, so that the value compared below owes nothing to the entry. From
    // the kitchen it must still read "OutDoorScene", while LittleGame_LastScene takes the kitchen
    // itself.
    GamedataValue::Last_Scene_Name = std::string("OutDoorScene");
    // Emptied first, so a non-empty time afterwards was written by the button.
    GameSaveManager::SaveExitTime("");
    top()->OpenGameScene();
    EXPECT_EQ(GamedataValue::Last_Scene_Name.get(), c.lastAfter);
    EXPECT_EQ(UIPanelPlayGame::LittleGame_LastScene.get(), c.scene);
    EXPECT_NE(GameSaveManager::getExitTime(), "");
    Settle();
    EXPECT_EQ(Scene(), "SelectLittleGameScene");
  }
}

// The counts include 2 and 5, at which an ordinary close of this panel would show an ad if one
// were ready. This way out must leave the counter and both show totals untouched. The player
// leaves the living room, yet Last_Scene_Name keeps the yard set beforehand.
TEST_F(BannerTest, TheEarnMoneyWayOutShowsNoAdAndKeepsTheHomesWayBack) {
  for (int count : {0, 1, 2, 5}) {
    SCOPED_TRACE(count);
    Enter("InDoorScene");
    GamedataValue::Last_Scene_Name = std::string("OutDoorScene");
    GameSaveManager::SaveExitTime("");
    UIPanelPlayGame::LittleGame_LastScene = std::string();
    UIPanelEarnMoney::Show();
    // Set after Show and just before the press, with the show totals noted next to it, so the
    // comparison covers the way out alone.
    GamedataValue::ads_show_count = count;
    const int interstitials = DisplayAds::Current().stats().interstitialShows;
    const int videos = VideoAds::Current().stats().shows;
    Step(3, kFrame);
    ASSERT_FALSE(BannerOn());  // hidden under the panel
    Transform* way = UIPanelEarnMoney::instance->get()->transform()->Find("_game_obj/OpenPlayGamePanel");
    Press(way->gameObject());
    EXPECT_FALSE(UIPanelEarnMoney::is_on);
    EXPECT_FALSE(BannerOn());
    EXPECT_EQ(GamedataValue::ads_show_count, count);
    EXPECT_EQ(DisplayAds::Current().stats().interstitialShows, interstitials);
    EXPECT_EQ(VideoAds::Current().stats().shows, videos);
    EXPECT_NE(GameSaveManager::getExitTime(), "");
    EXPECT_EQ(UIPanelPlayGame::LittleGame_LastScene.get(), "InDoorScene");
    EXPECT_EQ(GamedataValue::Last_Scene_Name.get(), "OutDoorScene");
    Settle();
    EXPECT_EQ(Scene(), "SelectLittleGameScene");
  }
}

TEST_F(BannerTest, WithoutAGatewayEveryOperationDoesNothingAndTheButtonStillAsksForTheScene) {
  Enter("InDoorScene");
  // Destroyed at once and not at the end of the frame, so Instance is already empty for the calls
  // below. They must not rely on a gateway, and the last one must still change the scene.
  Object::DestroyImmediate(ads()->gameObject());
  ASSERT_EQ(MobileAdsManager::Instance->get(), nullptr);
  top()->ShowBanner();
  top()->SmartBanner();
  top()->HideBanner();
  top()->DestoryTopAds();
  top()->OpenGameScene();
  Settle();
  EXPECT_EQ(Scene(), "SelectLittleGameScene");
}

// Notes, as the default overlay appears, whether the display and the needs panel were already back.
class OverlayProbe : public Behaviour {
 public:
  int shown = 0;
  bool hudWasOn = false, needsWereOn = false;
  // Runs in the middle of the press, at the moment the overlay's root becomes active. After the
  // press everything is on again, and the order could no longer be told.
  void OnEnable() override {
    ++shown;
    hudWasOn = UIHUD::is_on;
    needsWereOn = UIPanelpetState::is_on;
  }
};

// Copies its object's sound source's count of effects started to `seen`, at the end of every frame.
class EffectsProbe : public Behaviour {
 public:
  int* seen = nullptr;
  void LateUpdate() override {
    // The pointer is null until the test sets it, and the object may have no source; either way
    // nothing is written.
    const AudioSource* source = GetComponent<AudioSource>();
    if (seen && source) *seen = source->oneShotCount();
  }
};

class OverlaysTest : public BannerTest {
 protected:
  PetStatusController* pets() const { return PetStatusController::GetSingleton(); }
  // An unknown name still reaches SetCurrentPetData, as null, and so clears the selection. Tests
  // that need the cat check the result.
  PetData* Select(const char* cat) {
    GameObject* go = GameObject::Find(cat);
    PetData* data = go ? go->GetComponent<PetData>() : nullptr;
    pets()->SetCurrentPetData(data);
    return data;
  }
  // The effects started so far; a click is a one-shot too short to be caught playing a frame later.
  static int EffectsPlayed() { return AudioManager::instance->get()->soundSource->oneShotCount(); }
  GameObject* OverlayPart(const Component* overlay, const char* path) const {
    return overlay->transform()->Find(std::string("_game_obj/") + path)->gameObject();
  }
};

TEST_F(OverlaysTest, ThePlayOverlaysCloseBringsTheScreensBackBeforeTheDefaultState) {
  Enter("InDoorScene");
  ASSERT_NE(Select("CatAB"), nullptr);
  pets()->ChangePetState(PetState::EnumStatus::HAPPY);
  ASSERT_TRUE(UIPanelHappState::is_on);
  ASSERT_FALSE(UIHUD::is_on);
  ASSERT_FALSE(UIPanelpetState::is_on);
  UIPanelDefaultState* overlay = UIPanelDefaultState::instance->get();
  // Added while the overlay is hidden, so OnEnable waits for the close. The count of 1 below shows
  // that the overlay appeared once and did not flicker.
  auto* probe = overlay->_game_obj->AddComponent<OverlayProbe>();
  // Press stands for a full press of the button, so a click sound would raise this count.
  const int effects = EffectsPlayed();
  Press(OverlayPart(UIPanelHappState::instance->get(), "ClosePanel"));
  EXPECT_EQ(EffectsPlayed(), effects);  // no click
  EXPECT_FALSE(UIPanelHappState::is_on);
  EXPECT_EQ(GamedataValue::CurrentPetSate.get(), PetState::EnumStatus::DEFAULT);
  EXPECT_TRUE(UIPanelDefaultState::is_on);
  EXPECT_EQ(probe->shown, 1);
  EXPECT_TRUE(probe->hudWasOn);
  EXPECT_TRUE(probe->needsWereOn);
}

// Closing this overlay goes one step further than closing the play overlay: it deselects the cat,
// so the display returns while the needs panel stays off.
TEST_F(OverlaysTest, TheDefaultOverlaysCloseClearsTheSelection) {
  Enter("InDoorScene");
  Select("CatAA");
  ASSERT_TRUE(UIPanelDefaultState::is_on);
  const int effects = EffectsPlayed();
  Press(OverlayPart(UIPanelDefaultState::instance->get(), "ClosePanel"));
  EXPECT_EQ(EffectsPlayed(), effects);  // no click
  EXPECT_FALSE(UIPanelDefaultState::is_on);
  EXPECT_EQ(pets()->GetCurrentPetData(), nullptr);
  EXPECT_FALSE(UIPanelpetState::is_on);
  EXPECT_TRUE(UIHUD::is_on);
}

TEST_F(OverlaysTest, TheResetReloadsTheSceneWithTheCatBackInItsStoredState) {
  Enter("OutDoorScene");
  Select("CatAA");
  pets()->ChangePetState(PetState::EnumStatus::HAPPY);
  // Kept to press its button and later to compare addresses. The reload destroys the object, so it
  // must not be read through after the press.
  const UIPanelHappState* before = UIPanelHappState::instance->get();
  Step(3, kFrame);
  // The scene and its sound source are gone when the press is over: a probe reads the source while it lives.
  int effects = EffectsPlayed();
  const int countBefore = effects;
  auto* probe = AudioManager::instance->get()->soundSource->gameObject()->AddComponent<EffectsProbe>();
  // The probe writes to this local for as long as it lives, so the variable has to outlast the old
  // scene.
  probe->seen = &effects;
  Press(OverlayPart(before, "ResetPosition"));
  EXPECT_EQ(effects, countBefore);  // no click
  EXPECT_FALSE(BannerOn());
  Settle();
  // 0.6 seconds gets past the half-second wait; checked sooner, there might be no selected cat
  // yet.
  Advance(0.6f, kFrame);  // the home's start restores the selection after half a second
  EXPECT_EQ(Scene(), "OutDoorScene");
  EXPECT_NE(UIPanelHappState::instance->get(), before);  // a fresh scene
  PetData* cat = pets()->GetCurrentPetData();
  ASSERT_NE(cat, nullptr);
  EXPECT_EQ(cat->gameObject()->name(), "CatAA");
  EXPECT_EQ(GamedataValue::CurrentPetSate.get(), PetState::EnumStatus::HAPPY);
  EXPECT_TRUE(UIPanelHappState::is_on);
}

}  // namespace
