/*
 * Shows the player's level, experience and editable name, and keeps the surrounding panels in
 * step. The static Show and Hide forward to the instance set in Awake; _Show and _Hide switch the
 * root and is_on, then have the kitchen, needs panel and, on hiding, the display adjust.
 */
#include "screens/ui_panel_level.h"

#include "core/audio_manager.h"
#include "core/game_save_manager.h"
#include "engine/widgets/ui_tween.h"
#include "home/panel_scene_kitchen.h"
#include "screens/ui_hud.h"
#include "screens/ui_panel_alerm.h"
#include "screens/ui_panel_how_to_play.h"
#include "screens/ui_panel_pet_state.h"

#include <string>

void UIPanelLevel::Show() {
  if (UIPanelLevel* panel = instance->get()) panel->_Show();
}

void UIPanelLevel::Hide() {
  if (UIPanelLevel* panel = instance->get()) panel->_Hide();
}

void UIPanelLevel::Awake() {
  instance = this;
  is_on = false;
}

void UIPanelLevel::Start() {
  if (UILabel* label = input_text.get()) label->SetText(GameSaveManager::getPLayerName());
}

void UIPanelLevel::ChangeCurrentLevel(int level) {
  for (UILabel* label : {current_level.get(), current_level1.get()}) {
    if (label) label->SetText(std::to_string(level));
  }
}

void UIPanelLevel::ChangeCurrentProExp(float current_exp, float max_exp) {
  // 30 of 120 fills a quarter of the bar; a maximum of zero or less gives an empty bar instead of
  // a division by zero.
  if (UISprite* bar = pro_currentExp.get()) bar->SetFillAmount(max_exp > 0.0f ? current_exp / max_exp : 0.0f);
}

namespace {

// Replays a row's slide between two marker positions, both moved by shift. A missing marker keeps
// the end already set in the tween, and a row without a tween is just switched on.
void Slide(GameObject* row, const Transform* from, const Transform* to, const Vector3& shift) {
  if (!row) return;
  row->SetActive(true);
  auto* tween = row->GetComponent<UITweenPosition>();
  if (!tween) return;
  if (from) tween->from = from->localPosition() + shift;
  if (to) tween->to = to->localPosition() + shift;
  // Without the rewind, a tween that had already finished would not start again from its first
  // position.
  tween->ResetToBeginning();
  tween->PlayForward();
}

}  // namespace

void UIPanelLevel::PlayAnimation() {
  // The first row's two ends are both lowered by kRow1Drop, so its path keeps its length and
  // direction; the second row uses its markers unchanged.
  Slide(levelbutton_list1.get(), pos1_1.get(), pos1_2.get(), Vector3(0.0f, -kRow1Drop, 0.0f));
  Slide(levelbutton_list2.get(), pos2_1.get(), pos2_2.get(), Vector3::zero());
  if (GameObject* bg = panel_bg.get()) {
    bg->SetActive(true);
    if (auto* fade = bg->GetComponent<UITweenAlpha>()) {
      fade->ResetToBeginning();
      fade->PlayForward();
    }
  }
}

void UIPanelLevel::_Show() {
  GameObject* root = _game_obj.get();
  if (!root) return;
  PlayAnimation();
  root->SetActive(true);
  if (UILabel* label = input_text.get()) label->SetText(GameSaveManager::getPLayerName());
  // Set before the other panels are asked to recheck, so that a check reading is_on sees the new
  // state.
  is_on = true;
  PanelSceneKitchen::Hide();
  UIpanelAlerm::CheckShow();
  if (UIPanelpetState* needs = UIPanelpetState::instance->get()) needs->CheckButtonVisible();
}

void UIPanelLevel::_Hide() {
  GameObject* root = _game_obj.get();
  if (!root) return;
  root->SetActive(false);
  is_on = false;
  PanelSceneKitchen::Show();
  UIpanelAlerm::CheckShow();
  if (UIPanelpetState* needs = UIPanelpetState::instance->get()) needs->CheckButtonVisible();
  if (UIHUD* hud = UIHUD::instance->get()) hud->CheckSceneButtonVisible();
}

void UIPanelLevel::ClosePanelLevel() {
  AudioManager::PlayButtonClick();
  Hide();
}

void UIPanelLevel::OpenHowToPlay() {
  AudioManager::PlayButtonClick();
  UIPanelHowToPlay::Show();
  Hide();
}

void UIPanelLevel::InputTextEnd() {
  // Saves the label's text as it stands, an empty one included.
  if (UILabel* label = input_text.get()) GameSaveManager::SavePlayerName(label->text());
}
