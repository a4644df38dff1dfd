#include "content/prefabs/prefabs.h"

void RegisterPrefabs() {
  RegisterAdsVedioPrefab();
  RegisterAudioManagerPrefab();
  RegisterCameraGroundPrefab();
  RegisterCameraRolePrefab();
  RegisterCatPrefab();
  RegisterCell2048Prefab();
  RegisterGame2048Prefab();
  RegisterGameMathControllerPrefab();
  RegisterGameDataPrefab();
  RegisterGLIptControllerPrefab();
  RegisterHeadPositionPrefab();
  RegisterLoadingSliderPrefab();
  RegisterMobileAdsManagerPrefab();
  RegisterPetStatusControllerPrefab();
  RegisterTile2048Prefab();
  RegisterTouchGiftPrefab();
  RegisterUIControllerPrefab();
  RegisterUIHUDPrefab();
  RegisterUILoadingPrefab();
  RegisterUIPanelpetStatePrefab();
  RegisterUIPanelPlayGamePrefab();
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
