/*
 * Declares the functions that tie a prefab name to the code that builds its object, along with two
 * helpers for the colour of a guitar string and the naming of a cat. A register function hands
 * Prefab::Register a name and a builder private to its own file; the builder creates the object
 * and its components when it runs. As the functions take no component types, this header needs
 * none of the component headers. Some builders leave fields for the scene to fill in, such as the
 * cats and cameras of the pet status controller.
 */
#pragma once

#include <string>

// Declared only, since this header uses these types just by pointer; code that uses their members
// needs the full headers.
class GameObject;
class PetData;

// Registers every prefab of the game: one a file in this folder (a mini-game's in a subfolder), each under the
// name of its root object.
void RegisterPrefabs();

void RegisterAdsVedioPrefab();
// The breakout game's, in prefabs/breakout/.
void RegisterBreakoutCameraPrefab();
void RegisterBallPrefab();
void RegisterPaddlePrefab();
void RegisterBlockPrefab();
void RegisterBlockDropSizePrefab();
void RegisterBlockDropSlowPrefab();
void RegisterBlockDropBallPrefab();
void RegisterPowerUpSizePrefab();
void RegisterPowerUpSlowPrefab();
void RegisterPowerUpBallPrefab();
void RegisterBreakoutWallsPrefab();
void RegisterBreakoutBirdPrefab();
void RegisterBreakoutBackdropPrefab();
void RegisterGameBreakManagerPrefab();

void RegisterAnimalsColliderPrefab();
void RegisterAreaPrefab();
void RegisterAudioManagerPrefab();
void RegisterAudioSourcesPrefab();
void RegisterBedRoomColldierPrefab();
void RegisterBlackAreaPrefab();
void RegisterCameraGroundPrefab();
void RegisterCameraRolePrefab();
void RegisterCanmoveObjCOntrolPrefab();
void RegisterCarCameraPrefab();
void RegisterCardPrefab();
void RegisterCardShadowPrefab();
void RegisterCatPrefab();
void RegisterCell2048Prefab();
void RegisterClockControlPrefab();
void RegisterDataManagerPrefab();
void RegisterDeckParentPrefab();
void RegisterDestinationPrefab();
void RegisterDoorOpenOutDoorPrefab();
void RegisterDoorOpenPrefab();
void RegisterDraggingElementPrefab();
void RegisterEscapeEventPrefab();
void RegisterFadeInPrefab();
void RegisterGame2048Prefab();
void RegisterGameDataPrefab();
void RegisterGameManagerPrefab();
void RegisterGameMathControllerPrefab();
void RegisterGameMemeoyControllerPrefab();
void RegisterGameScenePrefab();
void RegisterGatherPetPrefab();
void RegisterGLIptControllerPrefab();
void RegisterGridCellContentPrefab();
void RegisterGridCellPrefab();
void RegisterGridLinePrefab();
void RegisterGridLinesPrefab();
void RegisterGridPrefab();
void RegisterGroundObjectPrefab();
void RegisterGuitarCameraPrefab();
void RegisterGuitarGameplayPrefab();
void RegisterGuitarPrefab();
void RegisterHeadPositionPrefab();
void RegisterJoypadPrefab();
void RegisterKRVGameControllerPrefab();
void RegisterKRVPlayerPrefab();
void RegisterLevelsTablePrefab();
void RegisterLightControlPrefab();
void RegisterLinePiecePrefab();
void RegisterLoadingSliderPrefab();
void RegisterLogoPrefab();
void RegisterMemoryCameraPrefab();
void RegisterMissionButtonPrefab();
void RegisterMissionPrefab();
void RegisterMissionsPrefab();
void RegisterMobileAdsManagerPrefab();
void RegisterMoveTargetPrefab();
void RegisterNoteBodyPrefab();
void RegisterObjPetPrefab();
void RegisterObjScenePrefab();
void RegisterObjValuePrefab();
void RegisterOutDoorColldierPrefab();
void RegisterOutdoorPetStatusPrefab();
void RegisterOverObjPrefab();
void RegisterPanelSceneKitchenPrefab();
void RegisterPetStatusControllerPrefab();
void RegisterPianoTouchScriptPrefab();
// The name it registers is spelled "PianoTouchScript_v01", with an underscore and a small v,
// unlike the function's own; look the prefab up by that string.
void RegisterPianoTouchScriptV01Prefab();
void RegisterPlayerCrashPrefab();
void RegisterRefreshGridPrefab();
void RegisterRoadCoinEffectPrefab();
void RegisterRoadCoinPrefab();
void RegisterRoadStraightPrefab();
void RegisterRoadTurnPrefab();
void RegisterRockPrefab();
void RegisterTableLevelPrefab();
void RegisterTablePrefab();
void RegisterTempPrefab();
void RegisterTile2048Prefab();
void RegisterTimePrefab();
void RegisterTouchGiftPrefab();
void RegisterTreePrefab();
void RegisterUIControllerPrefab();
void RegisterUIHUDPrefab();
void RegisterUILoadingPrefab();
void RegisterUIpanelAlermPrefab();
// Its builder adds one hidden model per entry of kCatNames, in that order, so a change to the list
// changes the shop's models as well.
void RegisterUIPanelClothesshopPrefab();
void RegisterUIPanelDefaultStatePrefab();
void RegisterUIPanelEarnMoneyPrefab();
// The builder numbers eight foods from 1 and sets them two to a row: index 5 becomes "Food6" at x
// 115, y 220 - 140 * 2 = -60. The buy buttons carry the bare number as their name.
void RegisterUIPanelfoodshopPrefab();
void RegisterUIPanelHappStatePrefab();
void RegisterUIPanelHowToPlayPrefab();
void RegisterUIPanelLevelPrefab();
void RegisterUIPanelLoadNamePrefab();
void RegisterUIPanelpetStatePrefab();
void RegisterUIPanelPlayGamePrefab();
void RegisterUIPanelShopButtonPrefab();
void RegisterUIPanelTopAdsPrefab();
void RegisterUIPanelUpgradePrefab();
void RegisterUIRootPrefab();
void RegisterWaypointPrefab();

// The colour of guitar string `index` (0 to 4), as the "Guitar" prefab gives it.
struct Color;
// Color is only declared here, which is enough to name it as a return type; a caller must include
// its full definition.
Color GuitarStringColor(int index);

// The jump game.
void RegisterBEARPrefab();
// Differs from RegisterCatPrefab above only by case; the two are separate functions, so check the
// capitals when calling either.
void RegisterCATPrefab();
void RegisterCameraControllerPrefab();
void RegisterCharacterCameraPrefab();
void RegisterCharacterManagerPrefab();
void RegisterCharacterScrollerPrefab();
void RegisterCoinManagerPrefab();
void RegisterFirstPlaneControllerPrefab();
void RegisterFOXPrefab();
void RegisterGameJumpManagerPrefab();
void RegisterGoldPickupPrefab();
void RegisterOWLPrefab();
void RegisterPickupEffectPrefab();
void RegisterPlaneOnePrefab();
void RegisterPlaneThreePrefab();
void RegisterPlaneTwoPrefab();
void RegisterPlayerControllerPrefab();
void RegisterRowPrefab();
void RegisterScoreManagerPrefab();
void RegisterSoundManagerPrefab();
void RegisterUIManagerPrefab();

// The values a scene gives each cat made from "Cat": `name` on the root and as the pet's name, and
// "<name>_P_Cat" on its model. Returns the cat's data.
PetData* NameCat(GameObject* cat, const std::string& name);
