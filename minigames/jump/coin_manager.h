#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

namespace Tarvel {

// The gold of the jump game, kept across scene loads until it is paid or spent.
class CoinManager : public Behaviour {
 public:
  static inline StaticValue<Handle<CoinManager>> Instance;
  static inline StaticValue<Event<int>> CoinsUpdated;

  int Coins() const { return coins_; }

  void Awake() override;
  void Start() override;

  void Reset() { coins_ = 0; }
  void AddCoins(int n);
  void RemoveCoins(int n);

 private:
  int coins_ = 0;
};

}  // namespace Tarvel
