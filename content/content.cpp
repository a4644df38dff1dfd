/*
 * Runs the registration functions one after another in a fixed order, prefabs ahead of the scenes
 * and the piano test scene last.
 */
#include "content/content.h"

#include "content/prefabs/prefabs.h"
#include "content/scenes/home_scenes.h"
#include "content/scenes/minigame_scenes.h"
#include "content/scenes/piano_scenes.h"
#include "content/scenes/shop_room_scene.h"

void RegisterGameContent() {
  RegisterPrefabs();
  RegisterHomeScenes();
  RegisterMiniGameScenes();
  RegisterPianoScene();
  RegisterShopRoomScene();
  RegisterPianoTestScene();
}
