#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

// The top banner switch of a home scene: shows the top banner, and hides it while a full panel
// covers the home and before the home is left. Each call reaches the gateway only when it exists.
class UIPanelTopAds : public Behaviour {
 public:
  static inline StaticValue<Handle<UIPanelTopAds>> instance;

  void Awake() override { instance = this; }

  void ShowBanner();
  void HideBanner();
  // Hides the banner before a scene change; nothing is destroyed.
  void DestoryTopAds();
  // DestoryTopAds on the scene's switch, when there is one.
  static void HideBeforeSceneChange();
};
