#pragma once

#include <string>

class GameObject;
class PetData;

// Registers every prefab of the game: one a file in this folder (a mini-game's in a subfolder), each under the
// name of its root object.
void RegisterPrefabs();

void RegisterAdsVedioPrefab();
void RegisterAreaPrefab();
void RegisterAudioManagerPrefab();
void RegisterBedRoomColldierPrefab();
void RegisterDoorOpenPrefab();
void RegisterDoorOpenOutDoorPrefab();
void RegisterJoypadPrefab();
void RegisterMoveTargetPrefab();
void RegisterOutDoorColldierPrefab();
void RegisterWaypointPrefab();
void RegisterCameraGroundPrefab();
void RegisterCameraRolePrefab();
void RegisterCatPrefab();
void RegisterCarCameraPrefab();
void RegisterGroundObjectPrefab();
void RegisterKRVGameControllerPrefab();
void RegisterKRVPlayerPrefab();
void RegisterPlayerCrashPrefab();
void RegisterRoadCoinPrefab();
void RegisterRoadCoinEffectPrefab();
void RegisterRoadStraightPrefab();
void RegisterRoadTurnPrefab();
void RegisterRockPrefab();
void RegisterTreePrefab();
void RegisterCell2048Prefab();
void RegisterGame2048Prefab();
void RegisterGameMathControllerPrefab();
void RegisterGameDataPrefab();
void RegisterGLIptControllerPrefab();
void RegisterHeadPositionPrefab();
void RegisterLoadingSliderPrefab();
void RegisterMobileAdsManagerPrefab();
void RegisterPanelSceneKitchenPrefab();
void RegisterPetStatusControllerPrefab();
void RegisterTile2048Prefab();
void RegisterTouchGiftPrefab();
void RegisterUIControllerPrefab();
void RegisterUIHUDPrefab();
void RegisterUILoadingPrefab();
void RegisterUIPanelClothesshopPrefab();
void RegisterUIPanelfoodshopPrefab();
void RegisterUIPanelpetStatePrefab();
void RegisterUIPanelPlayGamePrefab();
void RegisterUIpanelAlermPrefab();
void RegisterUIPanelDefaultStatePrefab();
void RegisterUIPanelEarnMoneyPrefab();
void RegisterUIPanelHappStatePrefab();
void RegisterUIPanelHowToPlayPrefab();
void RegisterUIPanelLevelPrefab();
void RegisterUIPanelLoadNamePrefab();
void RegisterUIPanelTopAdsPrefab();
void RegisterUIPanelUpgradePrefab();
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

// The values a scene gives each cat made from "Cat": `name` on the root and as the pet's name, and
// "<name>_P_Cat" on its model. Returns the cat's data.
PetData* NameCat(GameObject* cat, const std::string& name);
