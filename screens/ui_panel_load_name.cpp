/*
 * Asks for the player's name by itself on the first run only, and saves the entry on confirmation.
 */
#include "screens/ui_panel_load_name.h"

#include "core/game_save_manager.h"

void UIPanelLoadName::Awake() {
  instance = this;
  is_on = false;
}

void UIPanelLoadName::Start() {
  if (GameSaveManager::GetIsLoadName()) return;
  // Stored before the panel opens, so quitting without a name does not bring it up again.
  GameSaveManager::SaveIsLoadName(true);
  Show();
}

// is_on changes only together with the root object.
void UIPanelLoadName::Set(bool on) {
  UIPanelLoadName* panel = instance->get();
  GameObject* root = panel ? panel->_game_obj.get() : nullptr;
  if (!root) return;
  root->SetActive(on);
  is_on = on;
}

void UIPanelLoadName::SureName() { InputTextEnd(); }

void UIPanelLoadName::InputTextEnd() {
  if (UILabel* label = input_text.get()) GameSaveManager::SavePlayerName(label->text());
  Hide();
}
