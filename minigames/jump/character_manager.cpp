/*
 * Stores the chosen character index in the preferences, 0 until one is saved, and leaves duplicate
 * managers to KeepFirstInstance.
 */
#include "minigames/jump/character_manager.h"

#include "engine/prefs/player_prefs.h"
#include "minigames/kept_instance.h"

int CharacterManager::CurrentCharacterIndex() { return PlayerPrefs::GetInt(CURRENT_CHARACTER_KEY, 0); }

void CharacterManager::SetCurrentCharacterIndex(int index) {
  PlayerPrefs::SetInt(CURRENT_CHARACTER_KEY, index);
  PlayerPrefs::Save();
}

void CharacterManager::Awake() { KeepFirstInstance(this, Instance.get()); }
