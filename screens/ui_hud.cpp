/*
 * Drives the heads-up display of the home scene: the level, coin and experience readouts and the
 * buttons to other scenes and panels. A scene button goes through AdChance::Take, handing over a
 * handler for a closed interstitial, a flag for a video and a direct call. All of these routes
 * meet in OpenInDoorCall or OpenOutDoorCall, which change the scene. The visible scene buttons are
 * worked out afresh from the open panels and the scene names when the display is shown or opens a
 * panel.
 */
#include "screens/ui_hud.h"

#include "core/audio_manager.h"
#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "core/scene_status_controller.h"
#include "engine/ads/video_ads.h"
#include "engine/core/game_object.h"
#include "engine/debug/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "minigames/ui_panel_play_game.h"
#include "screens/ad_chance.h"
#include "screens/mobile_ads_manager.h"
#include "screens/ui_panel_level.h"
#include "screens/ui_panel_shop_button.h"
#include "screens/ui_panel_top_ads.h"

namespace {

void SetActive(const Handle<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

}  // namespace

void UIHUD::RegisterMethods(MethodTable& t) {
  t.Add("OpenIndoorScene", &UIHUD::OpenIndoorScene);
  t.Add("OpenOutDoorScene", &UIHUD::OpenOutDoorScene);
  t.Add("OpenShopPanelButtonLayer", &UIHUD::OpenShopPanelButtonLayer);
  t.Add("OpenLevelPanelButtonLayer", &UIHUD::OpenLevelPanelButtonLayer);
  t.Add("ChangeIsRecording", &UIHUD::ChangeIsRecording);
  t.Add("OpenGameEarnPanel", &UIHUD::OpenGameEarnPanel);
  t.Add("OpenAR", &UIHUD::OpenAR);
  t.Add("ButtonMore", &UIHUD::ButtonMore);
}

void UIHUD::Awake() {
  instance = this;
  is_on = false;
}

void UIHUD::Start() {
  VideoAds::Current().AddListener(this);
  Show();
  ChangeRecording();
}

void UIHUD::OnDestroy() {
  VideoAds::Current().RemoveListener(this);
  // The ads manager outlives this scene, so a handler left behind would be called on a destroyed
  // display.
  if (MobileAdsManager* ads = MobileAdsManager::Instance->get()) ads->InterstitialClosed.RemoveAll(this);
}

void UIHUD::Show() {
  if (UIHUD* hud = instance->get()) hud->_Show();
}

void UIHUD::Hide() {
  if (UIHUD* hud = instance->get()) hud->_Hide();
}

// Without a root object neither the display nor is_on changes. The buttons are checked again on
// each show, as a panel or the scene may have changed in the meantime.
void UIHUD::_Show() {
  GameObject* root = _game_obj.get();
  if (!root) return;
  root->SetActive(true);
  is_on = true;
  CheckSceneButtonVisible();
}

void UIHUD::_Hide() {
  GameObject* root = _game_obj.get();
  if (!root) return;
  root->SetActive(false);
  is_on = false;
}

void UIHUD::CheckSceneButtonVisible() {
  bool indoor = false, outdoor = false, game = false;
  // While the shop or level panel is open all three values stay false, which hides the scene and
  // game buttons.
  if (!UIPanelShopButton::is_on && !UIPanelLevel::is_on) {
    const std::string scene = SceneManager::GetActiveScene().name;
    if (Contains(scene, GamedataValue::Scene_Name_Indoor)) {
      // Each home scene offers the way to the other one, together with the game button.
      outdoor = game = true;
    } else if (Contains(scene, GamedataValue::Scene_Name_Outoor)) {
      indoor = game = true;
    } else {
      // In any other scene only the way back is offered, judged by the last scene's name. If the
      // name matches both, indoor wins; if it matches neither, no button shows.
      const std::string& back = GamedataValue::Last_Scene_Name;
      indoor = Contains(back, GamedataValue::Scene_Name_Indoor);
      outdoor = !indoor && Contains(back, GamedataValue::Scene_Name_Outoor);
    }
  }
  SetActive(_indoor, indoor);
  SetActive(_outdoor, outdoor);
  SetActive(_buttongame, game);
}

void UIHUD::ChangeCurrentLevel(int level) {
  if (UILabel* label = current_level.get()) label->SetText(std::to_string(level));
}

void UIHUD::ChangeCurrentCoin(int coin) {
  if (UILabel* label = current_coin.get()) label->SetText(std::to_string(coin));
}

void UIHUD::ChangeCurrentProExp(float current_exp, float max_exp) {
  // A maximum of zero or less gives an empty bar instead of a division by zero; 30 of 120 fills a
  // quarter.
  if (UISprite* bar = pro_currentExp.get()) bar->SetFillAmount(max_exp > 0.0f ? current_exp / max_exp : 0.0f);
}

void UIHUD::OpenIndoorScene() {
  AudioManager::PlayButtonClick();
  // OnVideoAdFinished later reads SceneVideo to tell that a finished video belongs to this button.
  AdChance::Take(3, AdChanceKinds::RandomOrder, MobileAdsManager::EventHandler(this, &UIHUD::OpenIndoorAds), SceneVideo,
                 [this] { OpenInDoorCall(); });
}

void UIHUD::OpenOutDoorScene() {
  AudioManager::PlayButtonClick();
  AdChance::Take(3, AdChanceKinds::VideoOnly, MobileAdsManager::EventHandler(this, &UIHUD::OpenOutDoorAds),
                 OutSceneVideo, [this] { OpenOutDoorCall(); });
}

// Takes itself off the event first, so that a later interstitial closed elsewhere does not change
// the scene again.
void UIHUD::OpenIndoorAds() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance->get())
    ads->InterstitialClosed.Remove(this, &UIHUD::OpenIndoorAds);
  OpenInDoorCall();
}

void UIHUD::OpenOutDoorAds() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance->get())
    ads->InterstitialClosed.Remove(this, &UIHUD::OpenOutDoorAds);
  OpenOutDoorCall();
}

// The common end of the indoor routes. The top banner is dealt with before the change, while this
// scene is still in place.
void UIHUD::OpenInDoorCall() {
  UIPanelTopAds::HideBeforeSceneChange();
  if (SceneStatusController* progress = SceneStatusController::GetSingleton())
    progress->ChangeScene(SceneStatusController::EnumSceneStatus::Scene_Indoor);
}

void UIHUD::OpenOutDoorCall() {
  UIPanelTopAds::HideBeforeSceneChange();
  if (SceneStatusController* progress = SceneStatusController::GetSingleton())
    progress->ChangeScene(SceneStatusController::EnumSceneStatus::Scene_Outdoor);
}

void UIHUD::OnVideoAdReady(const std::string&) {}
void UIHUD::OnVideoAdError(const std::string&) {}
void UIHUD::OnVideoAdStarted(const std::string&) {}

void UIHUD::OnVideoAdFinished(const std::string&, VideoAdResult result) {
  if (result == VideoAdResult::Failed) Debug::LogWarning("The ad did not finish due to an error.");
  // Both flags are copied and cleared before any scene change, so nothing that runs during the
  // change finds a stale one. The result is not consulted: a failed or skipped video still opens
  // the scene. A video shown for another purpose finds both flags false and changes nothing.
  const bool indoor = SceneVideo, outdoor = OutSceneVideo;
  SceneVideo = false;
  OutSceneVideo = false;
  if (indoor) OpenInDoorCall();
  if (outdoor) OpenOutDoorCall();
}

void UIHUD::OpenShopPanelButtonLayer() {
  AudioManager::PlayButtonClick();
  UIPanelShopButton::Show();
  // Comes after Show, because the check reads the panel's is_on.
  CheckSceneButtonVisible();
}

void UIHUD::OpenLevelPanelButtonLayer() {
  AudioManager::PlayButtonClick();
  UIPanelLevel::Show();
  CheckSceneButtonVisible();
}

// Sound and music are each flipped from their own saved setting, so they move together only if
// they were equal before. With sound on and music off, a click leaves sound off and music on.
void UIHUD::ChangeIsRecording() {
  AudioManager::PlayButtonClick();
  const bool sound = GameSaveManager::GetIsSound();
  AudioManager::SetSFXVolume(sound ? 0.0f : 1.0f);
  GameSaveManager::SaveIsSound(!sound);
  const bool music = GameSaveManager::GetIsMusic();
  AudioManager::SetMusicVolume(music ? 0.0f : 1.0f);
  GameSaveManager::SaveIsMusic(!music);
  AudioManager::ResetMusicValue();
  ChangeRecording();
}

// The marker is active while sound is off; the music setting plays no part in it.
void UIHUD::ChangeRecording() { SetActive(IsRecording, !GameSaveManager::GetIsSound()); }

void UIHUD::OpenGameEarnPanel() {
  AudioManager::PlayButtonClick();
  UIPanelPlayGame::EnterFromHome();
}

// The camera-overlay scene is not part of this build: without it the button says so and the home stays.
void UIHUD::OpenAR() {
  AudioManager::PlayButtonClick();
  if (!SceneManager::FindBuilder(arSceneName)) {
    Debug::LogWarning("UIHUD: the camera-overlay scene '" + arSceneName + "' is not available");
    return;
  }
  // Done only once the scene is known to exist, so a refused click leaves the home screen's banner
  // as it was.
  UIPanelTopAds::HideBeforeSceneChange();
  SceneManager::LoadScene(arSceneName);
}

void UIHUD::ButtonMore() { OpenGooglePlay(developerPageUrl); }

// The argument is opened as a URL just as it is passed in. A refusal is only logged.
void UIHUD::OpenGooglePlay(const std::string& packagename) {
  if (!Application::OpenURL(packagename)) Debug::Log("==========Error============");
}
