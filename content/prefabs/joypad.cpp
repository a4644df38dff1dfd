#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

namespace {

// The on-screen joystick's object, shown while the selected cat is walked; the direction itself comes
// from the input.
GameObject* BuildJoypad() {
  return GameObject::Create("_Joypad");
}

}  // namespace

void RegisterJoypadPrefab() { Prefab::Register("_Joypad", BuildJoypad); }
