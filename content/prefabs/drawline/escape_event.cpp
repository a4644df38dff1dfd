#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/drawline/escape_event.h"
namespace {

// The back key of a draw-line menu; the scene names the scene it opens.
GameObject* BuildEscapeEvent() {
  GameObject* go = GameObject::Create("EscapeEvent");
  go->AddComponent<EscapeEvent>();
  return go;
}

}  // namespace

void RegisterEscapeEventPrefab() { Prefab::Register("EscapeEvent", BuildEscapeEvent); }
