/*
 * Shared builders for the road's prefabs: the straight and the turn start from MakeRoadPiece and
 * hang their crash edges on it, while rock and tree differ only in the name and tilt they pass to
 * MakeDecoration.
 */
#include "content/prefabs/carroad/road_parts.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "minigames/carroad/krv_block.h"
#include "minigames/carroad/krv_helpers.h"

#include <memory>

void AddCrashEdge(Transform* piece, const std::string& name, Vector3 center, Vector3 size) {
  GameObject* edge = GameObject::Create(name);
  // With false the edge keeps its own local pose, so center and size are read in the piece's space
  // and turn with it.
  edge->transform()->SetParent(piece, false);
  auto* box = edge->AddComponent<BoxCollider>();
  box->SetCenter(center);
  box->SetSize(size);
  box->SetIsTrigger(true);
  auto* block = edge->AddComponent<Korvale::KRVBlock>();
  block->touchFunctions = {{"Die", "Player", 0.0f}};
}

GameObject* MakeRoadPiece(const std::string& name) {
  GameObject* piece = GameObject::Create(name);
  piece->AddComponent<Renderer>()->SetSharedMaterials({std::make_shared<Material>("Road")});
  piece->AddComponent<Korvale::KRVRemoveAfterDistance>()->distance = 10.0f;
  return piece;
}

GameObject* MakeDecoration(const std::string& name, float rotationX) {
  GameObject* detail = GameObject::Create(name);
  detail->AddComponent<Renderer>()->SetSharedMaterials({std::make_shared<Material>(name)});
  auto* random = detail->AddComponent<Korvale::KRVRandomizeTransform>();
  // Equal ends leave nothing to chance: the x turn is exactly rotationX and z stays at 0.
  random->rotationRangeX = {rotationX, rotationX};
  random->rotationRangeZ = {0.0f, 0.0f};
  random->colorList = {Color(0.3f, 0.6f, 0.3f), Color(0.45f, 0.55f, 0.3f), Color(0.6f, 0.6f, 0.55f)};
  detail->AddComponent<Korvale::KRVRemoveAfterDistance>()->distance = 10.0f;
  return detail;
}
