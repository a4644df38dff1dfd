#include "app/game_bridge.h"

#include "engine/scene/scene_manager.h"

std::string GameStatusLine() {
  return "status scene=" + SceneManager::GetActiveScene().name + " selected=none state=None coins=0 level=0 exp=0";
}

void CreatePersistentManagers() {}
