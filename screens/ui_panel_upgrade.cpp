/*
 * Fills and shows the level-up panel: rewards are read once in Awake, and the texts are written
 * afresh at each showing from the saved level and name.
 */
#include "screens/ui_panel_upgrade.h"

#include "core/audio_manager.h"
#include "core/game_save_manager.h"

#include <string>

void UIPanelUpgrade::Awake() {
  // This override replaces the base version, so the base setup has to be called explicitly.
  AdClosingPanel::Awake();
  Level_Reward = GameSaveManager::GetLevelReward();
}

void UIPanelUpgrade::_Show() {
  GameObject* root = _game_obj.get();
  if (!root) return;
  root->SetActive(true);
  is_on = true;
  ChangePane();
  if (upgrade) AudioManager::PlaySound(upgrade, true);
  if (ParticleSystem* effect = _upgrade_effect.get()) effect->Play();
  HideTopBanner();
}

// The reward shown is that of the level just left, the amount the level-up paid; a level past the
// table shows "+0".
void UIPanelUpgrade::ChangePane() {
  const int current = GameSaveManager::getCurrentLevel();
  // At level 3 the index is 2, the entry for level 2. A level of 0 gives -1, which the range check
  // turns into "+0".
  const int index = current - 1;
  const int reward = index >= 0 && index < static_cast<int>(Level_Reward.size())
                         ? Level_Reward[static_cast<std::size_t>(index)]
                         : 0;
  if (UILabel* coin = get_coin.get()) coin->SetText("+" + std::to_string(reward));
  if (UILabel* label = level.get()) label->SetText(std::to_string(current));
  if (UILabel* name = Player_name.get()) name->SetText(GameSaveManager::getPLayerName());
}

void UIPanelUpgrade::ButtonClose() {
  AudioManager::PlayButtonClick();
  _Hide();
}
