#pragma once

#include <string>

class GameObject;
class PetData;

// Registers every prefab of the game: one a file in this folder (a mini-game's in a subfolder), each under the
// name of its root object.
void RegisterPrefabs();

void RegisterAreaPrefab();
void RegisterAudioManagerPrefab();
void RegisterBedRoomColldierPrefab();
void RegisterCameraGroundPrefab();
void RegisterCameraRolePrefab();
void RegisterCarCameraPrefab();
void RegisterCardPrefab();
void RegisterCardShadowPrefab();
void RegisterCatPrefab();
void RegisterCell2048Prefab();
void RegisterDeckParentPrefab();
void RegisterDestinationPrefab();
void RegisterDoorOpenOutDoorPrefab();
void RegisterDoorOpenPrefab();
void RegisterGame2048Prefab();
void RegisterGameDataPrefab();
void RegisterGameMathControllerPrefab();
void RegisterGameMemeoyControllerPrefab();
void RegisterGLIptControllerPrefab();
void RegisterGroundObjectPrefab();
void RegisterJoypadPrefab();
void RegisterKRVGameControllerPrefab();
void RegisterKRVPlayerPrefab();
void RegisterLoadingSliderPrefab();
void RegisterMemoryCameraPrefab();
void RegisterMobileAdsManagerPrefab();
void RegisterMoveTargetPrefab();
void RegisterOutDoorColldierPrefab();
void RegisterPanelSceneKitchenPrefab();
void RegisterPetStatusControllerPrefab();
void RegisterPlayerCrashPrefab();
void RegisterRoadCoinEffectPrefab();
void RegisterRoadCoinPrefab();
void RegisterRoadStraightPrefab();
void RegisterRoadTurnPrefab();
void RegisterRockPrefab();
void RegisterTablePrefab();
void RegisterTempPrefab();
void RegisterTile2048Prefab();
void RegisterTreePrefab();
void RegisterUIControllerPrefab();
void RegisterUIHUDPrefab();
void RegisterUILoadingPrefab();
void RegisterUIPanelClothesshopPrefab();
void RegisterUIPanelfoodshopPrefab();
void RegisterUIPanelpetStatePrefab();
void RegisterUIPanelPlayGamePrefab();
void RegisterUIPanelShopButtonPrefab();
void RegisterUIRootPrefab();
void RegisterAnimalsColliderPrefab();
void RegisterCanmoveObjCOntrolPrefab();
void RegisterClockControlPrefab();
void RegisterFadeInPrefab();
void RegisterGatherPetPrefab();
void RegisterLightControlPrefab();
void RegisterObjPetPrefab();
void RegisterObjScenePrefab();
void RegisterOutdoorPetStatusPrefab();
void RegisterTouchGiftPrefab();
void RegisterWaypointPrefab();

// The values a scene gives each cat made from "Cat": `name` on the root and as the pet's name, and
// "<name>_P_Cat" on its model. Returns the cat's data.
PetData* NameCat(GameObject* cat, const std::string& name);
