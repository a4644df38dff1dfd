/*
 * Registers the "UIController" prefab, whose builder makes an object with a UIController component
 * and sets nothing else on it.
 */
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "screens/ui_controller.h"

namespace {

GameObject* BuildUIController() {
  GameObject* go = GameObject::Create("UIController");
  go->AddComponent<UIController>();
  return go;
}

}  // namespace

void RegisterUIControllerPrefab() { Prefab::Register("UIController", BuildUIController); }
