#include "screens/ui_panel_top_ads.h"

#include "screens/mobile_ads_manager.h"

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
