#pragma once

#include "engine/core/behaviour.h"
#include "core/scene_status_controller.h"

#include <memory>
#include <string>

class AsyncOperation;
class UISlider;

// The first scene: the microphone permission, the analytics session, the first-launch switches, then the
// stored home scene loaded behind the progress bar, with at most one interstitial on the way.
class UILoading : public Behaviour {
 public:
  std::string _iosApiKey;
  std::string _androidApiKey;
  Handle<UISlider> loadingSlider;
  std::shared_ptr<AsyncOperation> op;
  bool ads_is_show = false;

  void Awake() override;
  void Start() override;

  void TapToPlay();
  void LoadGame(const std::string& secen_name);
  SceneStatusController::EnumSceneStatus getEnumStatus(int id) const;

  static void RegisterMethods(MethodTable& t);

 private:
  void SetLoadingPercentage(float value);
  void OfferInterstitial();
  Routine ChooseScene();
  Routine StartLoading_4(std::string scene);
};
