#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

// The top banner switch of a home scene: shows the top banner, and hides it while a full panel
// covers the home and before the home is left. Each call reaches the gateway only when it exists. It also
// carries a button into the mini-game selection.
class UIPanelTopAds : public Behaviour {
 public:
  static inline StaticValue<Handle<UIPanelTopAds>> instance;
  // Where the banner sits in the scene; hidden at the first run.
  Handle<GameObject> _ads_top;

  void Awake() override { instance = this; }
  void Start() override;

  void SmartBanner() { ShowBanner(); }

  void ShowBanner();
  void HideBanner();
  // Hides the banner before a scene change; nothing is destroyed.
  void DestoryTopAds();
  // DestoryTopAds on the scene's switch, when there is one.
  static void HideBeforeSceneChange();
  // The button into the mini-game selection.
  void OpenGameScene();
};
