#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
namespace {

// The parent of the board's lines.
GameObject* BuildGridLines() { return GameObject::Create("GridLines"); }

}  // namespace

void RegisterGridLinesPrefab() { Prefab::Register("GridLines", BuildGridLines); }
