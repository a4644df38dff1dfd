#pragma once

#include "content/content.h"
#include "content/scenes/home_scenes.h"
#include "core/scene_status_controller.h"
#include "engine/ads/display_ads.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "screens/ads_config.h"
#include "screens/mobile_ads_manager.h"
#include "tests/support/headless_test.h"

#include <string>

// The game's content with the persistent managers of a normal start, and helpers to enter the mini-game
// scenes, read the purse and drive the interstitial.
class MiniGameTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterGameContent();
    Resources::Register(AdsConfig::kResource,
                        "banner_unit_id=unit-b\ninterstitial_unit_id=unit-i\nvideo_game_id=game-v\n");
  }

  // Makes GameData and the advertising gateway, lets the gateway load its interstitial, then loads `scene`
  // and runs its first frame.
  void Start(const std::string& scene) {
    MakePersistentManagers();
    Step(3);
    Enter(scene);
  }
  void Enter(const std::string& scene) {
    world().LoadSceneNow(scene);
    Step();
  }
  std::string Scene() const { return const_cast<MiniGameTest*>(this)->world().activeSceneName(); }

  static int Coins() { return SceneStatusController::GetSingleton()->GetCurrentCoin(); }
  static MobileAdsManager* Ads() { return MobileAdsManager::Instance->get(); }
  DisplayAds& Display() { return DisplayAds::Current(); }
  int Shows() { return Display().stats().interstitialShows; }
  // Interstitials stay on screen until CloseInterstitial.
  void KeepInterstitialsOpen() { Display().settings().interstitialClosesAfter = std::nullopt; }
  void NoInterstitials() { Display().settings().interstitial.outcome = AdLoadOutcome::Never; }
  // The player closes the interstitial; the gateway relays the close in a later frame.
  void CloseInterstitial() {
    Display().CloseShownInterstitials();
    Step(3);
  }

  template <class T>
  static T* Find() {
    return World::Current().FindObjectOfType<T>();
  }
};
