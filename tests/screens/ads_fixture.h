#pragma once

#include "content/prefabs/prefabs.h"
#include "engine/ads/display_ads.h"
#include "engine/ads/video_ads.h"
#include "engine/core/prefab.h"
#include "engine/debug/log.h"
#include "engine/resources/resources.h"
#include "screens/ads_config.h"
#include "screens/mobile_ads_manager.h"
#include "tests/support/headless_test.h"

#include <string>

// A world with the game's prefabs, the ads configuration registered in memory and helpers around the gateway.
class AdsTest : public HeadlessTest {
 protected:
  static constexpr const char* kBannerId = "unit-banner-7f3a";
  static constexpr const char* kInterstitialId = "unit-inter-9c1d";
  static constexpr const char* kGameId = "game-42e8";

  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterPrefabs();
    Resources::Register(AdsConfig::kResource, std::string("banner_unit_id=") + kBannerId +
                                                  "\ninterstitial_unit_id=" + kInterstitialId +
                                                  "\nvideo_game_id=" + kGameId + "\n");
  }

  MobileAdsManager* MakeGateway() {
    Instantiate(Prefab("MobileAdsManager"));
    return MobileAdsManager::Instance->get();
  }
  // Frame 1 completes the initialisation, frame 2 requests the bottom banner and the first
  // interstitial and loads them, frame 3 handles the loads.
  MobileAdsManager* StartGateway() {
    MobileAdsManager* ads = MakeGateway();
    Step(3);
    return ads;
  }

  DisplayAds& display() { return DisplayAds::Current(); }
  VideoAds& video() { return VideoAds::Current(); }

  static int LogCount(const std::string& text) {
    int n = 0;
    for (const LogEntry& e : Debug::Entries()) n += e.text == text ? 1 : 0;
    return n;
  }
};
