/*
 * Registers two scene builders by name; each instantiates a single prefab when the scene manager
 * runs it.
 */
#include "content/scenes/piano_scenes.h"

#include "engine/core/prefab.h"
#include "engine/scene/scene_manager.h"

void RegisterPianoScene() {
  SceneManager::Register("PianoScene", [] { Instantiate(Prefab("PianoTouchScript")); });
}

void RegisterPianoTestScene() {
  SceneManager::Register("PianoScene_v01", [] { Instantiate(Prefab("PianoTouchScript_v01")); });
}
