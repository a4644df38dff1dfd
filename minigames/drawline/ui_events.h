#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/time/routine.h"
#include "minigames/little_game_exit.h"

#include <string>

// The draw-line scene's buttons and ways out: replay, next level, back (with at most one interstitial), the
// back key, and the bottom banner while the scene is up.
class UIEvents : public Behaviour {
 public:
  static inline StaticValue<Handle<UIEvents>> instance{};

  void Awake() override { instance = Handle<UIEvents>(this); }
  void Start() override { SmartBanner(); }
  void Update() override;
  void OnDestroy() override;

  void SmartBanner();
  void LoadGameScene();
  void LoadNextScene();
  void BackTOSelectGameScene();
  void AdsCall();
  void ExitLittleGame();

  bool adsOffered() const { return !is_ads_show; }

 private:
  Routine LoadSceneAsync(std::string sceneName);
  void Leave();

  bool is_ads_show = true;
  LittleGameExit exit_;
};
