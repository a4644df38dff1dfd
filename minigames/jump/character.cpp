/*
 * Keeps each purchase in the preferences under the character's upper-cased name, with 1 meaning
 * owned, and takes the price from the coin manager.
 */
#include "minigames/jump/character.h"

#include "engine/prefs/player_prefs.h"
#include "minigames/jump/coin_manager.h"

#include <algorithm>
#include <cctype>

void Character::Awake() {
  // The unsigned char parameter keeps std::toupper defined for bytes above 127.
  std::transform(characterName.begin(), characterName.end(), characterName.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}

bool Character::IsUnlocked() const { return isFree || PlayerPrefs::GetInt(characterName, 0) == 1; }

bool Character::Unlock() {
  if (IsUnlocked()) return true;
  Tarvel::CoinManager* coins = Tarvel::CoinManager::Instance->get();
  if (!coins || price > coins->Coins()) return false;
  PlayerPrefs::SetInt(characterName, 1);
  PlayerPrefs::Save();
  coins->RemoveCoins(price);
  return true;
}
