#include "content/prefabs/prefabs.h"

void RegisterPrefabs() {
  RegisterAudioManagerPrefab();
  RegisterCameraGroundPrefab();
  RegisterCameraRolePrefab();
  RegisterCatPrefab();
  RegisterCell2048Prefab();
  RegisterGame2048Prefab();
  RegisterGameMathControllerPrefab();
  RegisterGameDataPrefab();
  RegisterGLIptControllerPrefab();
  RegisterLoadingSliderPrefab();
  RegisterMobileAdsManagerPrefab();
  RegisterPanelSceneKitchenPrefab();
  RegisterPetStatusControllerPrefab();
  RegisterTile2048Prefab();
  RegisterUIControllerPrefab();
  RegisterUIHUDPrefab();
  RegisterUILoadingPrefab();
  RegisterUIPanelpetStatePrefab();
  RegisterUIPanelPlayGamePrefab();
  RegisterUIRootPrefab();
}
