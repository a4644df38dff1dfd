#pragma once

#include "engine/ads/video_ad_listener.h"
#include "engine/ads/video_ads.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/debug/log.h"
#include "screens/ad_chance.h"
#include "screens/mobile_ads_manager.h"
#include "screens/ui_panel_top_ads.h"

#include <string>

// The pattern of the full panels whose closing is an ad chance (threshold 2, both kinds in random order):
// the scene's instance, an open flag cleared at creation, a root that opening activates with the top banner
// hidden, and a closing that shows the banner again and keeps the panel open while a shown ad runs. `Self`
// names its own flag of a running video through `VideoFlag()`.
template <class Self>
class AdClosingPanel : public Behaviour, public VideoAdListener {
 public:
  static inline StaticValue<Handle<Self>> instance;
  static inline StaticValue<bool> is_on{false};
  Handle<GameObject> _game_obj;

  static void Show() {
    if (Self* panel = instance->get()) panel->_Show();
  }
  static void Hide() {
    if (Self* panel = instance->get()) panel->_Hide();
  }

  void Awake() override {
    instance = Handle<Self>(static_cast<Self*>(this));
    is_on = false;
  }
  void Start() override { VideoAds::Current().AddListener(this); }
  void OnDestroy() override { VideoAds::Current().RemoveListener(this); }

  virtual void _Show() {
    GameObject* root = _game_obj.get();
    if (!root) return;
    root->SetActive(true);
    is_on = true;
    HideTopBanner();
  }

  void _Hide() {
    if (!_game_obj.get()) return;
    if (UIPanelTopAds* top = UIPanelTopAds::instance->get()) top->ShowBanner();
    AdChance::Take(2, AdChanceKinds::RandomOrder, MobileAdsManager::EventHandler(this, &AdClosingPanel::OnInterstitialClose),
                   static_cast<Self*>(this)->VideoFlag(), [this] { CloseRoot(); });
  }

  void OnVideoAdReady(const std::string&) override {}
  void OnVideoAdError(const std::string&) override {}
  void OnVideoAdStarted(const std::string&) override {}
  void OnVideoAdFinished(const std::string&, VideoAdResult result) override {
    if (result == VideoAdResult::Failed) Debug::LogWarning("The ad did not finish due to an error.");
    bool& running = static_cast<Self*>(this)->VideoFlag();
    if (running) CloseRoot();
    running = false;
  }

 protected:
  static void HideTopBanner() {
    if (UIPanelTopAds* top = UIPanelTopAds::instance->get()) top->HideBanner();
  }

 private:
  void OnInterstitialClose() {
    if (MobileAdsManager* ads = MobileAdsManager::Instance->get())
      ads->InterstitialClosed.Remove(this, &AdClosingPanel::OnInterstitialClose);
    CloseRoot();
  }
  void CloseRoot() {
    if (GameObject* root = _game_obj.get()) root->SetActive(false);
    is_on = false;
  }
};
