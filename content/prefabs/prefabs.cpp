#include "content/prefabs/prefabs.h"

void RegisterPrefabs() {
  RegisterAdsVedioPrefab();
  RegisterAudioManagerPrefab();
  RegisterCameraGroundPrefab();
  RegisterCameraRolePrefab();
  RegisterCatPrefab();
  RegisterGameDataPrefab();
  RegisterGLIptControllerPrefab();
  RegisterLoadingSliderPrefab();
  RegisterMobileAdsManagerPrefab();
  RegisterPetStatusControllerPrefab();
  RegisterTouchGiftPrefab();
  RegisterUIControllerPrefab();
  RegisterUIHUDPrefab();
  RegisterUILoadingPrefab();
  RegisterUIPanelpetStatePrefab();
  RegisterUIPanelDefaultStatePrefab();
  RegisterUIPanelEarnMoneyPrefab();
  RegisterUIPanelHappStatePrefab();
  RegisterUIPanelHowToPlayPrefab();
  RegisterUIPanelLevelPrefab();
  RegisterUIPanelLoadNamePrefab();
  RegisterUIPanelTopAdsPrefab();
  RegisterUIPanelUpgradePrefab();
  RegisterUIRootPrefab();
}
