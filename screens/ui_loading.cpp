/*
 * Starts a session and carries the player from the loading screen into the stored home scene.
 * Awake asks for the permission and opens analytics, Start writes the first-run defaults and
 * launches the ChooseScene coroutine, which waits and then hands over to StartLoading_4. That
 * routine keeps the pending load in op with activation held back, so the bar can fill before
 * TapToPlay releases the scene.
 */
#include "screens/ui_loading.h"

#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "engine/ads/analytics_service.h"
#include "engine/platform/permission.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/ui_slider.h"
#include "screens/mobile_ads_manager.h"


void UILoading::RegisterMethods(MethodTable& t) { t.Add("TapToPlay", &UILoading::TapToPlay); }

void UILoading::Awake() {
  if (!Permission::HasUserAuthorizedPermission(Permission::kMicrophone)) Permission::RequestUserPermission(Permission::kMicrophone);
  AnalyticsService::Current().SetLogLevel(AnalyticsLogLevel::Verbose);
  AnalyticsService::Current().StartSession(_iosApiKey, _androidApiKey);
  ads_is_show = false;
}

void UILoading::Start() {
  // The flag reads the other way round from its name: false means the defaults were not written
  // yet, true that they were, so later launches keep the player's own sound settings.
  if (!GameSaveManager::GetIsFirstLoading()) {
    GameSaveManager::SaveIsFirstLoading(true);
    GameSaveManager::SaveIsMusic(true);
    GameSaveManager::SaveIsSound(true);
  }
  StartCoroutine(ChooseScene());
}

SceneStatusController::EnumSceneStatus UILoading::getEnumStatus(int id) const {
  return id == 2 ? SceneStatusController::EnumSceneStatus::Scene_Outdoor
                 : SceneStatusController::EnumSceneStatus::Scene_Indoor;
}

// Does nothing until StartLoading_4 has stored a load in op.
void UILoading::TapToPlay() {
  if (op) op->SetAllowSceneActivation(true);
}

void UILoading::LoadGame(const std::string& secen_name) { StartCoroutine(StartLoading_4(secen_name)); }

void UILoading::SetLoadingPercentage(float value) {
  if (UISlider* slider = loadingSlider.get()) slider->SetValue(value);
}

void UILoading::OfferInterstitial() {
  MobileAdsManager* ads = MobileAdsManager::Instance->get();
  if (!ads || !ads->IsInterstitialReady()) return;
  ads_is_show = true;
  ads->ShowInterstitial();
}

Routine UILoading::ChooseScene() {
  co_await WaitForSeconds{2.0f};
  const int id = GameSaveManager::getCurrentSceneId();
  co_await StartLoading_4(id == 2 ? GamedataValue::Scene_Name_Outoor : GamedataValue::Scene_Name_Indoor);
}

// The name is taken by value because the coroutine outlives the call, and with it any reference
// LoadGame was given.
Routine UILoading::StartLoading_4(std::string scene) {
  op = SceneManager::LoadSceneAsync(scene);
  if (!op) co_return;
  op->SetAllowSceneActivation(false);
  float displayed = 0.0f;
  float target = 0.0f;
  while (op->progress() < 0.9f) {
    target = op->progress();
    // The bar gains 0.01 a frame, so a load that jumps to 0.5 takes about 50 frames to show.
    while (displayed < target) {
      displayed += 0.01f;
      SetLoadingPercentage(displayed);
      co_await WaitForEndOfFrame{};
    }
    // Retried on each pass until an interstitial was ready once; ads_is_show then stops further
    // offers.
    if (!ads_is_show) OfferInterstitial();
    co_await nullptr;
  }
  target = 1.0f;
  while (displayed < target) {
    displayed += 0.01f;
    SetLoadingPercentage(displayed);
    co_await WaitForEndOfFrame{};
  }
  TapToPlay();
}
