/*
 * Passes the new total, not the change, to CoinsUpdated listeners; the reset in Start raises no
 * event.
 */
#include "minigames/jump/coin_manager.h"

#include "minigames/kept_instance.h"

namespace Tarvel {

void CoinManager::Awake() { KeepFirstInstance(this, Instance.get()); }

void CoinManager::Start() { Reset(); }

void CoinManager::AddCoins(int n) {
  coins_ += n;
  CoinsUpdated->Invoke(coins_);
}

void CoinManager::RemoveCoins(int n) {
  coins_ -= n;
  CoinsUpdated->Invoke(coins_);
}

}  // namespace Tarvel
