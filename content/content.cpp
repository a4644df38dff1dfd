#include "content/content.h"

#include "engine/scene/scene_manager.h"

void RegisterGameContent() {
  // The first scene of the build: where a normal start begins.
  SceneManager::Register("LoadingScene", [] {});
}
