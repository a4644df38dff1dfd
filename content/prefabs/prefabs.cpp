/*
 * Runs a list of the register functions declared in prefabs.h, so that a single call makes their
 * prefabs known by name. Declaring a function in the header does not run it: a prefab is
 * registered through here only if its call is in this list.
 */
#include "content/prefabs/prefabs.h"

void RegisterPrefabs() {
  RegisterAreaPrefab();
  RegisterBedRoomColldierPrefab();
  RegisterDoorOpenPrefab();
  RegisterDoorOpenOutDoorPrefab();
  RegisterJoypadPrefab();
  RegisterMoveTargetPrefab();
  RegisterOutDoorColldierPrefab();
  RegisterWaypointPrefab();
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
