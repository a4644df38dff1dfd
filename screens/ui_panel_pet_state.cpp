/*
 * Draws the selected cat's four needs and handles the buttons around them. A new value goes
 * through StartBar into ValueChange, which moves the fill, writes the label and then raises a fade
 * flag; WaitToChangeLabelAlpha plays the fades and EndAlphaAnimation lowers the flags. Room
 * buttons store their target in CurrentRoom before an ad is tried, because ChangeRoom may run only
 * after that ad has closed. ShowVideo and ShowReward tell OnVideoAdFinished what the ended video
 * was for, and CheckButtonVisible picks the buttons from the scene and end_value_sleep.
 */
#include "screens/ui_panel_pet_state.h"

#include "core/audio_manager.h"
#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "core/pet_data.h"
#include "core/pet_status_controller.h"
#include "core/scene_status_controller.h"
#include "engine/ads/video_ads.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/debug/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_tween.h"
#include "minigames/ui_panel_play_game.h"
#include "screens/ad_chance.h"
#include "screens/mobile_ads_manager.h"
#include "screens/ui_panel_level.h"
#include "screens/ui_panel_shop_button.h"
#include "screens/ui_panel_top_ads.h"

#include <algorithm>

namespace {

// An empty handle is skipped, so a button or sprite switched through here may be absent from a
// scene.
void SetActive(const Handle<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

bool IsHome(const std::string& scene) {
  return scene == GamedataValue::Scene_Name_Indoor || scene == GamedataValue::Scene_Name_Outoor;
}

}  // namespace

void UIPanelpetState::RegisterMethods(MethodTable& t) {
  // The strings are the keys for calls by name, so a renamed method has to keep its key here.
  t.Add("ChangePetSleepStatus", &UIPanelpetState::ChangePetSleepStatus);
  t.Add("PetFullSleepStatus", &UIPanelpetState::PetFullSleepStatus);
  t.Add("ShowRewardedAd", &UIPanelpetState::ShowRewardedAd);
  t.Add("OpenGameEarnPanel", &UIPanelpetState::OpenGameEarnPanel);
  t.Add("EndAlphaAnimation", &UIPanelpetState::EndAlphaAnimation);
  t.Add("CheckButtonVisible", &UIPanelpetState::CheckButtonVisible);
}

void UIPanelpetState::Awake() {
  instance = this;
  // The flag is static and ChangeRoom loads a scene without calling Hide. Left true, it would make
  // the next panel's Show return at once.
  is_on = false;
  CurrentRoom.clear();
}

void UIPanelpetState::Start() { VideoAds::Current().AddListener(this); }

void UIPanelpetState::OnDestroy() {
  // Both ad services hold a reference to this panel, so it leaves them before it goes; a later ad
  // event would otherwise reach a destroyed object.
  VideoAds::Current().RemoveListener(this);
  if (MobileAdsManager* ads = MobileAdsManager::Instance->get()) ads->InterstitialClosed.RemoveAll(this);
}

void UIPanelpetState::Show() {
  UIPanelpetState* panel = instance->get();
  // A second Show while the panel is on does nothing, not even a button refresh;
  // CheckButtonVisible is the call for that.
  if (!panel || !panel->_game_obj || is_on) return;
  panel->_game_obj->SetActive(true);
  is_on = true;
  panel->CheckButtonVisible();
}

void UIPanelpetState::Hide() {
  UIPanelpetState* panel = instance->get();
  if (!panel || !panel->_game_obj) return;
  panel->_game_obj->SetActive(false);
  is_on = false;
}

// Null means the sprite is not set or the value is kBars, which only counts the bars. Callers test
// the result before they use it.
UISprite* UIPanelpetState::BarSprite(Bar bar) const {
  switch (bar) {
    case kDefault: return pro_default.get();
    case kEat: return pro_eat.get();
    case kSleep: return pro_sleep.get();
    case kHappy: return pro_happy.get();
    case kBars: break;
  }
  return nullptr;
}

UILabel* UIPanelpetState::BarLabel(Bar bar) const {
  switch (bar) {
    case kDefault: return default_label_vale.get();
    case kEat: return eat_label_vale.get();
    case kSleep: return sleep_label_vale.get();
    case kHappy: return happy_label_vale.get();
    case kBars: break;
  }
  return nullptr;
}

bool& UIPanelpetState::FadeFlag(Bar bar) {
  switch (bar) {
    case kDefault: return is_indoor_alph;
    case kEat: return is_kitchen_alph;
    case kSleep: return is_bedroom_alph;
    // The happy bar shares the final return: its flag is is_outdoor_alph.
    case kHappy: break;
    case kBars: break;
  }
  return is_outdoor_alph;
}

void UIPanelpetState::ChangeLabeldefault(float value, bool is_firstload) { StartBar(kDefault, value, is_firstload); }
void UIPanelpetState::ChangeLabelEat(float value, bool is_firstload) { StartBar(kEat, value, is_firstload); }
void UIPanelpetState::ChangeLabelHappy(float value, bool is_firstload) { StartBar(kHappy, value, is_firstload); }

// The target is stored before the bar moves, so the refill offer follows the new need and not the
// fill drawn so far. A value of 70 is stored as 0.7, which still counts as low enough for a
// refill.
void UIPanelpetState::ChangeLabelSleep(float value, bool is_firstload) {
  if (!pro_sleep) return;
  end_value_sleep = value / 100.0f;
  StartBar(kSleep, value, is_firstload);
}

// One routine per bar: a new change stops the one under way, so the bar always ends at the latest
// value. A label the stopped routine left showing is faded by its successor even when that one has no
// distance to go.
void UIPanelpetState::StartBar(Bar bar, float value, bool is_firstload) {
  if (!BarSprite(bar)) return;
  Coroutine& running = barRoutines_[bar];
  bool labelShows = false;
  if (running.running()) {
    UILabel* label = BarLabel(bar);
    // Asked before the routine is stopped: a label left showing has to be handed to the new
    // routine, or nothing would fade it when the value has not changed.
    labelShows = label && label->gameObject()->activeSelf();
    StopCoroutine(running);
  }
  running = StartCoroutine(ValueChange(bar, value / 100.0f, is_firstload, labelShows));
}

void UIPanelpetState::SetBarFill(Bar bar, float fill) {
  UISprite* sprite = BarSprite(bar);
  if (!sprite) return;
  sprite->SetFillAmount(fill);
  // The background is a sibling of the fill sprite, so it is looked up by name under their parent.
  // It shows at a fill of 0.3 or less and is hidden above that.
  Transform* parent = sprite->transform()->parent();
  if (Transform* bg = parent ? parent->Find("SpriteProgressBg") : nullptr)
    bg->gameObject()->SetActive(sprite->fillAmount() <= kLowNeed);
}

void UIPanelpetState::ShowLabel(Bar bar, float fill) {
  UILabel* label = BarLabel(bar);
  if (!label) return;
  label->gameObject()->SetActive(true);
  // In single precision, as the kit holds the fill: 0.21f reads 21%.
  label->SetText(std::to_string(static_cast<int>(fill * 100.0f)) + "%");
  label->SetAlpha(1.0f);
}

void UIPanelpetState::StartFade(Bar bar) {
  FadeFlag(bar) = true;
  if (UILabel* label = BarLabel(bar)) label->SetAlpha(1.0f);
  WaitToChangeLabelAlpha();
}

Routine UIPanelpetState::ValueChange(Bar bar, float value, bool is_firstload, bool fadeShownLabel) {
  // Keeps the target inside the bar's range: a need of 120 arrives here as 1.2 and becomes 1.0.
  const float end_valus = std::clamp(value, 0.0f, 1.0f);
  // StartBar has already checked the sprite, so its fill can be read here. After each wait it is
  // checked again, since the sprite may have gone in the meantime.
  const float begin_values = is_firstload ? end_valus : BarSprite(bar)->fillAmount();
  float current_values = begin_values;
  co_await waitsecond;
  if (!BarSprite(bar)) co_return;
  // A first load jumps straight to the value, shows the label once and starts its fade without any
  // steps.
  if (is_firstload) {
    SetBarFill(bar, current_values);
    FadeFlag(bar) = true;
    ShowLabel(bar, BarSprite(bar)->fillAmount());
    WaitToChangeLabelAlpha();
    co_return;
  }
  if (end_valus == begin_values) {
    if (fadeShownLabel) StartFade(bar);
    co_return;
  }
  // The direction is fixed before the loop, so a step that passes the target ends the movement and
  // does not turn it round.
  const bool rising = begin_values < end_valus;
  for (;;) {
    current_values += rising ? kBarStep : -kBarStep;
    SetBarFill(bar, current_values);
    ShowLabel(bar, BarSprite(bar)->fillAmount());
    // Sums of 0.015 rarely hit the target exactly, so reaching or passing it is enough. From 0.5
    // to 0.8 takes about 20 steps, or roughly 0.4 seconds at 0.02 seconds a wait.
    if (rising ? current_values >= end_valus : current_values <= end_valus) break;
    co_await waitsecond;
    if (!BarSprite(bar)) co_return;
  }
  StartFade(bar);
}

// Restarts the fade of each flagged bar, not just the one that called: an eat label halfway
// through its fade starts again when the sleep bar finishes. A bar without a label or tween is
// passed over with its flag still up.
void UIPanelpetState::WaitToChangeLabelAlpha() {
  for (Bar bar : {kDefault, kEat, kSleep, kHappy}) {
    if (!FadeFlag(bar)) continue;
    UILabel* label = BarLabel(bar);
    UITweenAlpha* fade = label ? label->GetComponent<UITweenAlpha>() : nullptr;
    if (!fade) continue;
    fade->SetEnabled(true);
    fade->ResetToBeginning();
    fade->PlayForward();
  }
}

// One call finishes all the fades under way: each raised flag is lowered and its label hidden,
// while bars that are not fading keep their labels.
void UIPanelpetState::EndAlphaAnimation() {
  for (Bar bar : {kDefault, kEat, kSleep, kHappy}) {
    bool& flag = FadeFlag(bar);
    if (!flag) continue;
    flag = false;
    if (UILabel* label = BarLabel(bar)) label->gameObject()->SetActive(false);
  }
}

// True shows the asleep sprite at index 1 together with hideSprite; false shows the awake one at
// index 0 and takes hideSprite away.
void UIPanelpetState::ChangeSleepButtonStatus(bool is_num) {
  if (is_num) SetActive(hideSprite, true);
  SetActive(button_sleep_sprite[1], is_num);
  SetActive(button_sleep_sprite[0], !is_num);
  if (!is_num) SetActive(hideSprite, false);
}

// Has to be called again whenever the shop menu, the level panel or the sleep need changes, since
// it only reads their state. In a scene that is neither kitchen nor bedroom it leaves the buttons
// as they are, unless one of those two panels is on.
void UIPanelpetState::CheckButtonVisible() {
  if (UIPanelShopButton::is_on || UIPanelLevel::is_on) {
    SetActive(_buttoneat, false);
    SetActive(_buttonsleep, false);
    SetActive(_buttonfull, false);
    SetActive(_buttonfullads, false);
    return;
  }
  const std::string scene = SceneManager::GetActiveScene().name;
  if (Contains(scene, GamedataValue::Scene_Name_KitchenRoom)) {
    SetActive(_buttoneat, true);
    return;
  }
  if (!Contains(scene, GamedataValue::Scene_Name_BedRoom)) return;
  SetActive(_buttonsleep, true);
  if (end_value_sleep <= kRefillOffered) {
    MobileAdsManager* ads = MobileAdsManager::Instance->get();
    // The video refill is offered when a rewarded video is ready; with no gateway or no video, the
    // coin refill takes its place.
    SetActive(ads && ads->IsRewardedVideoReady() ? _buttonfullads : _buttonfull, true);
  } else {
    SetActive(_buttonfull, false);
    SetActive(_buttonfullads, false);
  }
}

// The clicked object's name selects the action: "1" and "2" set the cat's state and lead home from
// a room, "3" leads to the kitchen and "4" to the bedroom.
void UIPanelpetState::OpenScene(GameObject* obj) {
  AudioManager::PlayButtonClick();
  if (!obj) return;
  const std::string& name = obj->name();
  const std::string scene = SceneManager::GetActiveScene().name;
  PetStatusController* pets = PetStatusController::s_singleton->get();
  if (name == "1" || name == "2") {
    if (name == "1") {
      if (pets) pets->ChangePetState(PetState::EnumStatus::DEFAULT);
    } else if (PetData* cat = pets ? pets->GetCurrentPetData() : nullptr; cat && !cat->GetPetIsSleep()) {
      // A sleeping cat is not switched to the happy state, but the way home below still works.
      pets->ChangePetState(PetState::EnumStatus::HAPPY);
    }
    if (scene == GamedataValue::Scene_Name_KitchenRoom || scene == GamedataValue::Scene_Name_BedRoom) {
      CurrentRoom = GamedataValue::Last_Scene_Name;
      ShowAds(false);
    }
  } else if (name == "3" || name == "4") {
    const std::string& room = name == "3" ? GamedataValue::Scene_Name_KitchenRoom : GamedataValue::Scene_Name_BedRoom;
    // Only a home scene is recorded. Going from the bedroom to the kitchen keeps the earlier home,
    // so the way back does not end in the bedroom.
    if (IsHome(scene)) GamedataValue::Last_Scene_Name = scene;
    if (scene != GamedataValue::Scene_Name_KitchenRoom) {
      CurrentRoom = room;
      ShowAds(false);
    }
  }
}

// The room changes through one of three paths: the last callback here, OnInterstitialClose, or
// OnVideoAdFinished while ShowVideo is up. All of them read CurrentRoom, so it must be set before
// this call.
void UIPanelpetState::ShowAds(bool) {
  AdChance::Take(2, AdChanceKinds::VideoOnly,
                 MobileAdsManager::EventHandler(this, &UIPanelpetState::OnInterstitialClose), ShowVideo,
                 [this] { ChangeRoom(); });
}

// The handler removes itself first, so that an interstitial closed later for another reason does
// not change the room again.
void UIPanelpetState::OnInterstitialClose() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance->get())
    ads->InterstitialClosed.Remove(this, &UIPanelpetState::OnInterstitialClose);
  ChangeRoom();
}

// A way back from a room entered straight from the start has no home scene recorded: it goes to the
// home of the stored scene id.
void UIPanelpetState::ChangeRoom() {
  // The banner's switch is found through the scene being left, so it is used before the load.
  UIPanelTopAds::HideBeforeSceneChange();
  if (CurrentRoom.empty()) {
    SceneManager::LoadScene(GameSaveManager::getCurrentSceneId() == 2 ? GamedataValue::Scene_Name_Outoor
                                                                      : GamedataValue::Scene_Name_Indoor);
    return;
  }
  SceneManager::LoadScene(CurrentRoom);
}

void UIPanelpetState::ChangePetSleepStatus() {
  AudioManager::PlayButtonClick();
  if (PetStatusController* pets = PetStatusController::s_singleton->get()) pets->ChangeSleepStatus();
}

void UIPanelpetState::PlayRefillEffect() {
  ParticleSystem* effect = _towake_effect.get();
  if (!effect) return;
  effect->gameObject()->SetActive(true);
  effect->Play();
}

void UIPanelpetState::PetFullSleepStatus() {
  AudioManager::PlayButtonClick();
  // Exactly 50 coins are enough and leave 0; with 49 the button only clicks.
  if (GameSaveManager::getCurrentCoin() < kRefillCoins) return;
  PlayRefillEffect();
  if (SceneStatusController* progress = SceneStatusController::GetSingleton())
    progress->ChangeCurrentCoin(-kRefillCoins);
  if (PetStatusController* pets = PetStatusController::s_singleton->get()) pets->ChangeCurrentPetDataSleep(100.0f);
  // Comes after the refill, so the choice of buttons sees any new end_value_sleep.
  CheckButtonVisible();
}

void UIPanelpetState::ShowRewardedAd() {
  AudioManager::PlayButtonClick();
  MobileAdsManager* ads = MobileAdsManager::Instance->get();
  if (!ads || !ads->IsRewardedVideoReady()) return;
  // Raised before the video starts, because OnVideoAdFinished grants the refill only while this is
  // up.
  ShowReward = true;
  VideoAds::Current().Show(VideoAds::kRewardedVideo);
}

void UIPanelpetState::OpenGameEarnPanel() {
  AudioManager::PlayButtonClick();
  UIPanelPlayGame::EnterFromHome();
}

void UIPanelpetState::OnVideoAdReady(const std::string&) {}
void UIPanelpetState::OnVideoAdError(const std::string&) {}
void UIPanelpetState::OnVideoAdStarted(const std::string&) {}

void UIPanelpetState::OnVideoAdFinished(const std::string&, VideoAdResult result) {
  // The result does not matter here: a failed or skipped video still lets the player into the
  // chosen room.
  if (ShowVideo) ChangeRoom();
  if (result == VideoAdResult::Failed) {
    Debug::LogWarning("The ad did not finish due to an error.");
  } else if (result == VideoAdResult::Finished && ShowReward) {
    PlayRefillEffect();
    if (PetStatusController* pets = PetStatusController::s_singleton->get()) pets->ChangeCurrentPetDataSleep(100.0f);
    CheckButtonVisible();
  }
  // Both marks are for one video only. Left up, they would let the next finished video refill
  // sleep or change the room again.
  ShowReward = false;
  ShowVideo = false;
}
