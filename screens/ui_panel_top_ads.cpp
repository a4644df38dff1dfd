/*
 * Passes the home scene's banner requests on to the ads gateway, from the first showing in Start
 * to the hiding before a scene change.
 */
#include "screens/ui_panel_top_ads.h"

#include "core/audio_manager.h"
#include "screens/mobile_ads_manager.h"
#include "minigames/ui_panel_play_game.h"

void UIPanelTopAds::Start() {
  if (GameObject* placeholder = _ads_top.get()) placeholder->SetActive(false);
  SmartBanner();
}

void UIPanelTopAds::ShowBanner() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance->get()) ads->ShowBannerAds(BannerAnchor::UpperCenter);
}

void UIPanelTopAds::HideBanner() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance->get()) ads->HideBannerAds();
}

void UIPanelTopAds::DestoryTopAds() { HideBanner(); }

void UIPanelTopAds::HideBeforeSceneChange() {
  if (UIPanelTopAds* top = instance->get()) top->DestoryTopAds();
}

void UIPanelTopAds::OpenGameScene() {
  AudioManager::PlayButtonClick();
  // EnterFromHome hides the banner itself through HideBeforeSceneChange, so no separate hide is
  // needed here.
  UIPanelPlayGame::EnterFromHome();
}
