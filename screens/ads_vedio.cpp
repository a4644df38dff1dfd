/*
 * Runs a gift of coins for watching a rewarded video. One panel offers the video; when it
 * finishes, a second panel deals four hidden amounts, pays the one on the picked card and then
 * uncovers the rest before closing itself. HasReward ties a finished video to this offer,
 * is_select limits a deal to one pick, and reveal_ holds the coroutine that will close the panel.
 */
#include "screens/ads_vedio.h"

#include "core/audio_manager.h"
#include "core/scene_status_controller.h"
#include "engine/ads/video_ads.h"
#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/debug/log.h"
#include "engine/random/random.h"
#include "home/touch_gift.h"
#include "screens/mobile_ads_manager.h"
#include "screens/ui_panel_top_ads.h"

#include <charconv>

namespace {

void SetActive(const Handle<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

// The whole text as a decimal integer; anything else is nullopt.
std::optional<int> ReadInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "30x" fails the end check. It takes
  // no leading plus either, so "+30" is nullopt.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

void AdsVedio::Awake() { instace = this; }

void AdsVedio::Start() { VideoAds::Current().AddListener(this); }

void AdsVedio::OnDestroy() { VideoAds::Current().RemoveListener(this); }

// The face is the object that holds the label, so hiding it hides the amount as well. The index
// must be 0 to 3; a missing label or parent gives null.
GameObject* AdsVedio::Face(int index) const {
  const UILabel* label = selectlabel[static_cast<std::size_t>(index)].get();
  Transform* parent = label ? label->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

void AdsVedio::Show() {
  AudioManager::PlayButtonClick();
  SetActive(panel1, true);
}

void AdsVedio::Close1() {
  AudioManager::PlayButtonClick();
  SetActive(panel1, false);
}

void AdsVedio::ShowRewardedAd() {
  AudioManager::PlayButtonClick();
  MobileAdsManager* ads = MobileAdsManager::Instance->get();
  if (!ads || !ads->IsRewardedVideoReady()) return;
  // Set before Show, so that a result finds it however soon it arrives.
  HasReward = true;
  VideoAds::Current().Show(VideoAds::kRewardedVideo);
}

void AdsVedio::OnVideoAdFinished(const std::string&, VideoAdResult result) {
  if (result == VideoAdResult::Failed) Debug::LogWarning("The ad did not finish due to an error.");
  if (result == VideoAdResult::Finished && HasReward) {
    Close1();
    Show2();
  }
  // Cleared after any result, so a skipped or failed video leaves no claim that a video started
  // elsewhere could later cash in.
  HasReward = false;
}

void AdsVedio::Show2() {
  AudioManager::PlayButtonClick();
  if (UIPanelTopAds* top = UIPanelTopAds::instance->get()) top->HideBanner();
  SetActive(label_obj, true);
  is_select = false;
  SetActive(panel2, true);
  for (const char* amount : {"30", "60", "50", "200"}) list_coin_count.emplace_back(amount);
  for (const Handle<UILabel>& label : selectlabel) {
    // Drawn even when the label is gone, because each draw takes one amount out of the list. Four
    // draws empty it again for the next deal.
    const std::string amount = RandomCoinCount();
    if (UILabel* l = label.get()) l->SetText(amount);
  }
  for (int i = 0; i < 4; ++i) {
    if (GameObject* face = Face(i)) face->SetActive(false);
    GameObject* card = selectbutton[static_cast<std::size_t>(i)].get();
    if (Animator* turn = card ? card->GetComponent<Animator>() : nullptr) turn->SetEnabled(false);
  }
}

std::string AdsVedio::RandomCoinCount() {
  if (list_coin_count.empty()) return std::string();
  const int index = Random::Range(0, static_cast<int>(list_coin_count.size()));
  std::string amount = list_coin_count[static_cast<std::size_t>(index)];
  list_coin_count.erase(list_coin_count.begin() + index);
  return amount;
}

void AdsVedio::SelectGift(GameObject* card) {
  AudioManager::PlayButtonClick();
  SetActive(label_obj, false);
  // Once a card is picked, a further click pays nothing and closes the panel without waiting for
  // the reveal.
  if (is_select) {
    Close2();
    return;
  }
  if (_sellect_audio) AudioManager::PlaySound(_sellect_audio, true);
  if (ParticleSystem* effect = _sellect_effect.get()) effect->Play();
  is_select = true;
  // A card named other than "1" to "4" pays and turns nothing.
  const std::optional<int> n = card ? ReadInt(card->name()) : std::nullopt;
  if (!n || *n < 1 || *n > 4) return;
  tag_num = *n - 1;
  UILabel* label = selectlabel[static_cast<std::size_t>(tag_num)].get();
  // Read before the plus sign goes on, as ReadInt refuses one: a label "60" passes on 60 and only
  // then shows "+60".
  const std::string amount = label ? label->text() : std::string();
  if (SceneStatusController* progress = SceneStatusController::GetSingleton())
    progress->ChangeCurrentCoin(ReadInt(amount).value_or(0));
  if (label) label->SetText("+" + amount);
  if (GameObject* face = Face(tag_num)) face->SetActive(true);
  GameObject* picked = selectbutton[static_cast<std::size_t>(tag_num)].get();
  if (Animator* turn = picked ? picked->GetComponent<Animator>() : nullptr) turn->SetEnabled(true);
  reveal_ = StartCoroutine(Reveal(tag_num));
}

Routine AdsVedio::Reveal(int picked) {
  co_await WaitForSeconds{kRevealDelay};
  for (int i = 0; i < 4; ++i) {
    if (i == picked) continue;
    if (GameObject* face = Face(i)) face->SetActive(true);
  }
  co_await WaitForSeconds{kCloseDelay};
  // Dropped before Close2, which stops whatever reveal_ holds; otherwise this coroutine would be
  // stopping itself.
  reveal_ = Coroutine();
  Close2();
}

void AdsVedio::Close2() {
  // A close by click leaves a reveal waiting, which would otherwise wake later, uncover faces and
  // close the panel again.
  StopCoroutine(reveal_);
  reveal_ = Coroutine();
  AudioManager::PlayButtonClick();
  if (UIPanelTopAds* top = UIPanelTopAds::instance->get()) top->ShowBanner();
  SetActive(panel2, false);
  if (TouchGift* gift = TouchGift::instace->get()) gift->ResetPosition();
}
