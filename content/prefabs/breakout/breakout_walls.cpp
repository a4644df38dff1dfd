/*
 * Builds one "Walls" object that holds three solid boxes and one trigger. The walls come from a
 * table of centres and sizes and go through the shared box builder. The trigger is made by hand,
 * so it gets no renderer and stays unseen.
 */
#include "content/prefabs/breakout/breakout_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"

namespace {

// The field's walls, inner faces at x = ±22 and z = 14, and the trigger "Bottom" across the field below the
// paddle, from z = -21 to -19.
GameObject* BuildBreakoutWalls() {
  GameObject* root = GameObject::Create("Walls");
  // Each centre lies half a thickness outside the inner face: 22 + 0.5 = 22.5. The top wall is 46
  // wide, reaching x = ±23, so it covers the ends of both side walls and leaves no gap in the
  // corners.
  struct Part {
    const char* name;
    Vector3 at, size;
  } const parts[] = {{"WallLeft", {-22.5f, 0.0f, -4.0f}, {1.0f, 2.0f, 38.0f}},
                     {"WallRight", {22.5f, 0.0f, -4.0f}, {1.0f, 2.0f, 38.0f}},
                     {"WallTop", {0.0f, 0.0f, 14.5f}, {46.0f, 2.0f, 1.0f}}};
  for (const Part& p : parts) {
    GameObject* wall = MakeBreakoutBox(p.name, p.size);
    wall->transform()->SetParent(root->transform(), false);
    wall->transform()->SetLocalPosition(p.at);
  }
  GameObject* bottom = GameObject::Create("Bottom");
  bottom->transform()->SetParent(root->transform(), false);
  bottom->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -20.0f));
  auto* trigger = bottom->AddComponent<BoxCollider>();
  trigger->SetSize(Vector3(60.0f, 2.0f, 2.0f));
  trigger->SetIsTrigger(true);
  return root;
}

}  // namespace

void RegisterBreakoutWallsPrefab() { Prefab::Register("BreakoutWalls", BuildBreakoutWalls); }
