/*
 * Handles the ways out of the draw-line scene, its reload and its banner. Each way out asks
 * exit_.First() and ends in Leave, which hands over the coins and loads the selection scene. The
 * back button may offer an ad first, in which case AdsCall does the leaving.
 */
#include "minigames/drawline/ui_events.h"

#include "core/scene_status_controller.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "minigames/game_draw_line_data.h"
#include "screens/mobile_ads_manager.h"

void UIEvents::SmartBanner() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance->get()) ads->ShowBannerAds(BannerAnchor::LowerCenter);
}

void UIEvents::OnDestroy() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance->get()) ads->HideBannerAds();
  // Gives up the AdsCall callback that Offer may have been handed, as this object is going away.
  exit_.Release(this, &UIEvents::AdsCall);
}

void UIEvents::Update() {
  // Held, not just pressed: every frame the key is down asks to leave, and only the first request counts.
  if (Input::GetKey(KeyCode::Escape) && exit_.First()) Leave();
}

void UIEvents::BackTOSelectGameScene() {
  if (!exit_.First()) return;
  // True means the departure now waits for AdsCall, so Leave must not run here as well.
  if (exit_.Offer(this, &UIEvents::AdsCall, is_ads_show)) {
    is_ads_show = false;
    return;
  }
  Leave();
}

void UIEvents::AdsCall() {
  if (exit_.Closed(this, &UIEvents::AdsCall)) Leave();
}

void UIEvents::ExitLittleGame() {
  if (exit_.First()) Leave();
}

void UIEvents::Leave() {
  if (SceneStatusController* s = SceneStatusController::GetSingleton())
    s->ChangeCurrentCoin(GameDrawLineData::Current_Coin);
  SceneManager::LoadScene("SelectLittleGameScene");
}

void UIEvents::LoadGameScene() { StartCoroutine(LoadSceneAsync("GameDrawLine")); }

void UIEvents::LoadNextScene() { StartCoroutine(LoadSceneAsync("GameDrawLine")); }

Routine UIEvents::LoadSceneAsync(std::string sceneName) {
  if (sceneName.empty()) co_return;
  auto operation = SceneManager::LoadSceneAsync(sceneName);
  if (!operation) co_return;
  while (!operation->isDone()) co_await nullptr;
}
