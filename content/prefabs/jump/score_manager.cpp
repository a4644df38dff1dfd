/*
 * Registers the "ScoreManager" prefab, whose builder returns one childless object with the
 * Tarvel::ScoreManager component.
 */
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "minigames/jump/score_manager.h"

void RegisterScoreManagerPrefab() {
  Prefab::Register("ScoreManager", [] {
    GameObject* go = GameObject::Create("ScoreManager");
    go->AddComponent<Tarvel::ScoreManager>();
    return go;
  });
}
