#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"

namespace {

// The table the memory deck is fitted to: its x scale is the width a deck takes.
GameObject* BuildTable() {
  GameObject* go = GameObject::Create("Table");
  go->SetTag("Table");
  go->transform()->SetLocalScale({10.0f, 10.0f, 1.0f});
  return go;
}

}  // namespace

void RegisterTablePrefab() { Prefab::Register("Table", BuildTable); }
