#include "content/prefabs/prefabs.h"

void RegisterPrefabs() {
  RegisterAudioManagerPrefab();
  RegisterCameraGroundPrefab();
  RegisterCameraRolePrefab();
  RegisterCatPrefab();
  RegisterGameDataPrefab();
  RegisterGLIptControllerPrefab();
  RegisterLoadingSliderPrefab();
  RegisterMobileAdsManagerPrefab();
  RegisterPetStatusControllerPrefab();
  RegisterUIControllerPrefab();
  RegisterUIHUDPrefab();
  RegisterUILoadingPrefab();
  RegisterUIPanelpetStatePrefab();
  RegisterUIRootPrefab();
}
