#include "content/prefabs/prefabs.h"

void RegisterPrefabs() {
  RegisterAdsVedioPrefab();
  RegisterAudioManagerPrefab();
  RegisterCameraGroundPrefab();
  RegisterCameraRolePrefab();
  RegisterCatPrefab();
  RegisterGameDataPrefab();
  RegisterGLIptControllerPrefab();
  RegisterHeadPositionPrefab();
  RegisterLoadingSliderPrefab();
  RegisterMobileAdsManagerPrefab();
  RegisterPetStatusControllerPrefab();
  RegisterTouchGiftPrefab();
  RegisterUIControllerPrefab();
  RegisterUIHUDPrefab();
  RegisterUILoadingPrefab();
  RegisterUIPanelpetStatePrefab();
  RegisterUIpanelAlermPrefab();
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
