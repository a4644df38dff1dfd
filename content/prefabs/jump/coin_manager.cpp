/*
 * Registers a builder, written in place as a lambda, for an object whose one added component is
 * the coin manager.
 */
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/jump/coin_manager.h"

void RegisterCoinManagerPrefab() {
  Prefab::Register("CoinManager", [] {
    GameObject* go = GameObject::Create("CoinManager");
    go->AddComponent<Tarvel::CoinManager>();
    return go;
  });
}
