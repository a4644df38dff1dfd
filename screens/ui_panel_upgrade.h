#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

// The level-up panel.
class UIPanelUpgrade : public Behaviour {
 public:
  static inline StaticValue<Handle<UIPanelUpgrade>> instance;

  // Opens the panel of the current home scene; nothing when the scene has none.
  static void Show();

  void Awake() override;

  virtual void _Show();
};
