#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/drawline/logo.h"
namespace {

// The splash before the draw-line menus' scene "Main".
GameObject* BuildLogo() {
  GameObject* go = GameObject::Create("Logo");
  go->AddComponent<Logo>();
  return go;
}

}  // namespace

void RegisterLogoPrefab() { Prefab::Register("Logo", BuildLogo); }
