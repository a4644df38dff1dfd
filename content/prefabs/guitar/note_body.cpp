#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/renderer.h"

#include <memory>

namespace {

// A note of the chart: a disc the game colours by its string.
GameObject* BuildNoteBody() {
  GameObject* note = GameObject::Create("NoteBody");
  note->AddComponent<Renderer>()->SetSharedMaterials({std::make_shared<Material>("Note")});
  return note;
}

}  // namespace

void RegisterNoteBodyPrefab() { Prefab::Register("NoteBody", BuildNoteBody); }
