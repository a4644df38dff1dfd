#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

// The shop menu of the home scenes, with the coin total.
class UIPanelShopButton : public Behaviour {
 public:
  static inline StaticValue<Handle<UIPanelShopButton>> instance;

  void Awake() override;

  virtual void ChangeCurrentCoin(int coin);
};
