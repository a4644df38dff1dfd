#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "home/fade_in.h"

namespace {

// The scene's fade from black: no picture, black, 2 s, removed once done.
GameObject* BuildFadeIn() {
  GameObject* go = GameObject::Create("FadeIn");
  go->AddComponent<FadeIn>();
  return go;
}

}  // namespace

void RegisterFadeInPrefab() { Prefab::Register("FadeIn", BuildFadeIn); }
