/*
 * Builds an empty line: an object with the line behaviour, its white texture and the template for
 * its pieces.
 */
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/texture2d.h"
#include "minigames/drawline/line.h"
namespace {

// A pair's line, drawn in pieces made from "LinePiece".
GameObject* BuildGridLine() {
  GameObject* go = GameObject::Create("GridLine");
  go->SetTag("GridLine");
  auto* line = go->AddComponent<Line>();
  line->lineTexture = Texture2D::whiteTexture();
  // Must match the name registered for the piece, whose renderer sets the drawing order.
  line->linePiecePrefab = Prefab("LinePiece");
  return go;
}

}  // namespace

void RegisterGridLinePrefab() { Prefab::Register("GridLine", BuildGridLine); }
