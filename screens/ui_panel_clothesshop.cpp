/*
 * Runs a one-at-a-time cat shop in which current_big_tag is the single piece of state that picks
 * the model, name, price and ownership on show. The arrows move the tag and call ChangeClothes,
 * which redraws everything and ends in ChangeDownPanel for the buy or owned button. Closing goes
 * through an ad chance: with no ad the scene changes at once, otherwise an interstitial or video
 * callback leads to ClosePanelCall later.
 */
#include "screens/ui_panel_clothesshop.h"

#include "core/audio_manager.h"
#include "core/cat_names.h"
#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "core/scene_status_controller.h"
#include "engine/ads/video_ads.h"
#include "engine/core/game_object.h"
#include "engine/debug/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/ui_label.h"
#include "screens/ad_chance.h"
#include "screens/mobile_ads_manager.h"

namespace {

// Reads only the first group and gives null for an index outside it: with {{100, 200}}, index 1
// gives 200 and index 2 gives null. The pointer refers into the vector, so it must not be kept
// across a reassignment of the table.
template <class T>
const T* At(const std::vector<std::vector<T>>& groups, int index) {
  if (groups.empty() || index < 0 || static_cast<std::size_t>(index) >= groups[0].size()) return nullptr;
  return &groups[0][static_cast<std::size_t>(index)];
}

void SetText(const Handle<UILabel>& label, const std::string& text) {
  if (UILabel* l = label.get()) l->SetText(text);
}

void SetActive(const Handle<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

// The live controller is preferred; the saved amount serves scenes that run without one.
int CurrentCoin() {
  const SceneStatusController* progress = SceneStatusController::GetSingleton();
  return progress ? progress->GetCurrentCoin() : GameSaveManager::getCurrentCoin();
}

}  // namespace

void UIPanelClothesshop::RegisterMethods(MethodTable& t) {
  t.Add("ButtonLeft", &UIPanelClothesshop::ButtonLeft);
  t.Add("ButtonRight", &UIPanelClothesshop::ButtonRight);
  t.Add("ButtonSureResObj", &UIPanelClothesshop::ButtonSureResObj);
  t.Add("ClosePanelShop", &UIPanelClothesshop::ClosePanelShop);
  t.Add("ShowAds", &UIPanelClothesshop::ShowAds);
}

// Names already filled in are kept; the built-in list is only the fallback.
void UIPanelClothesshop::Awake() {
  if (_allpetname.empty()) _allpetname.assign(kCatNames.begin(), kCatNames.end());
}

// The tables must be loaded before ChangeClothes, which looks up the first cat's name and price in
// them.
void UIPanelClothesshop::Start() {
  VideoAds::Current().AddListener(this);
  clothes_pricce = GameSaveManager::GetClothesPrice();
  clothes_name = GameSaveManager::GetClothesName();
  ChangeClothes();
  ChangeCurrentCoin(CurrentCoin());
}

// Both ad sources hold this object as a receiver, so it has to leave them before it is destroyed.
void UIPanelClothesshop::OnDestroy() {
  VideoAds::Current().RemoveListener(this);
  if (MobileAdsManager* ads = MobileAdsManager::Instance->get()) ads->InterstitialClosed.RemoveAll(this);
}

const int* UIPanelClothesshop::ShownPrice() const { return At(clothes_pricce, current_big_tag); }

const std::string* UIPanelClothesshop::ShownCat() const {
  if (current_big_tag < 0 || static_cast<std::size_t>(current_big_tag) >= _allpetname.size()) return nullptr;
  return &_allpetname[static_cast<std::size_t>(current_big_tag)];
}

// A tag without a name or price entry leaves the previous text in that label. The model loop
// switches on just the entry whose index equals the tag and switches off the others.
void UIPanelClothesshop::ChangeClothes() {
  if (const std::string* name = At(clothes_name, current_big_tag)) SetText(clothes_label_name, *name);
  if (const int* price = ShownPrice()) SetText(clothes_label_price, std::to_string(*price));
  for (std::size_t i = 0; i < _allpet.size(); ++i) SetActive(_allpet[i], static_cast<int>(i) == current_big_tag);
  ChangeDownPanel();
}

void UIPanelClothesshop::ChangeDownPanel() {
  const std::string* cat = ShownCat();
  // A cat outside the list offers neither.
  const bool owned = cat && GameSaveManager::getPetIsBuy(*cat);
  SetActive(sure, owned);
  SetActive(buy, cat && !owned);
}

void UIPanelClothesshop::ChangeCurrentCoin(int coin) { SetText(coin_label, std::to_string(coin)); }

// Steps back with wrap-around: among 5 models, tag 0 goes to 4. An empty model list keeps the tag
// at 0.
void UIPanelClothesshop::ButtonLeft() {
  AudioManager::PlayButtonClick();
  const int last = _allpet.empty() ? 0 : static_cast<int>(_allpet.size()) - 1;
  current_big_tag = current_big_tag - 1 < 0 ? last : current_big_tag - 1;
  ChangeClothes();
}

void UIPanelClothesshop::ButtonRight() {
  AudioManager::PlayButtonClick();
  // Past the last model the tag returns to 0, so with 5 models 4 is followed by 0.
  current_big_tag = current_big_tag + 1 >= static_cast<int>(_allpet.size()) ? 0 : current_big_tag + 1;
  ChangeClothes();
}

// Buys the shown cat when all conditions hold: at price 300, 450 coins pay and 299 do not. The
// labels and buttons are refreshed either way, so a refused press simply redraws the same state.
void UIPanelClothesshop::ButtonSureResObj() {
  const int* price = ShownPrice();
  const std::string* cat = ShownCat();
  SceneStatusController* progress = SceneStatusController::GetSingleton();
  // A cat already owned is never paid for again, whatever button reached here.
  if (price && cat && progress && !GameSaveManager::getPetIsBuy(*cat) && progress->GetCurrentCoin() >= *price) {
    // The controller is given the negative price as a change, while this panel's own
    // ChangeCurrentCoin takes the total to display.
    progress->ChangeCurrentCoin(-*price);
    GameSaveManager::SavePetIsBuy(*cat, true);
  }
  ChangeDownPanel();
  ChangeCurrentCoin(CurrentCoin());
}

void UIPanelClothesshop::ClosePanelShop() {
  AudioManager::PlayButtonClick();
  // If an ad is shown, leaving is put off until ClosePanelAd or OnVideoAdFinished runs; calling
  // ClosePanelCall here as well would change the scene under the ad.
  const AdChanceShown shown = AdChance::TryShow(
      AdChanceKinds::RandomOrder, MobileAdsManager::EventHandler(this, &UIPanelClothesshop::ClosePanelAd), SceneVideo);
  if (shown == AdChanceShown::None) ClosePanelCall();
}

void UIPanelClothesshop::ShowAds() { Debug::Log("Show Ads"); }

// The handler is taken off first, so a later interstitial does not trigger this way out again.
void UIPanelClothesshop::ClosePanelAd() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance->get())
    ads->InterstitialClosed.Remove(this, &UIPanelClothesshop::ClosePanelAd);
  ClosePanelCall();
}

void UIPanelClothesshop::ClosePanelCall() {
  const std::string& back = ShopRoom_LastSceneName;
  if (!back.empty()) {
    SceneManager::LoadScene(back);
    return;
  }
  // Entered without the shop menu, as a run that starts here: home by the stored scene.
  SceneManager::LoadScene(GameSaveManager::getCurrentSceneId() == 2 ? GamedataValue::Scene_Name_Outoor
                                                                    : GamedataValue::Scene_Name_Indoor);
}

void UIPanelClothesshop::OnVideoAdReady(const std::string&) {}
void UIPanelClothesshop::OnVideoAdError(const std::string&) {}
void UIPanelClothesshop::OnVideoAdStarted(const std::string&) {}

// Any result, a failure included, lets the player leave, as long as SceneVideo marks the video as
// belonging to the closing. The flag is cleared first so that a second callback does not load the
// scene twice.
void UIPanelClothesshop::OnVideoAdFinished(const std::string&, VideoAdResult result) {
  if (result == VideoAdResult::Failed) Debug::LogWarning("The ad did not finish due to an error.");
  if (SceneVideo) {
    SceneVideo = false;
    ClosePanelCall();
  }
}
