#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

// The shop menu of the home scenes, with the coin total.
class UIPanelShopButton : public Behaviour {
 public:
  static inline StaticValue<Handle<UIPanelShopButton>> instance;
  // The shop menu is open. It never opens yet: Show does nothing.
  static inline StaticValue<bool> is_on{false};
  static void Show() {}

  void Awake() override;

  virtual void ChangeCurrentCoin(int coin);
};
