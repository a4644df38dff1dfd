/*
 * Assembles a level button as one tree and registers its builder as "TableLevel". The root carries
 * the image, the button and the level component, and the stars, lock and title hang below it. The
 * root has no parent and the title is empty, so neither its place nor its number is fixed here.
 */
#include "content/prefabs/canvas_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/drawline/table_level.h"
namespace {

// A level button as a locked level shows it: not interactable, its "Lock" shown, its "Stars" ("FirstStar",
// "SecondStar", "ThirdStar") and "LevelTitle" hidden.
GameObject* BuildTableLevel() {
  GameObject* go = CanvasElement("TableLevel", nullptr, {0.0f, 0.0f}, {90.0f, 90.0f});
  go->SetTag("TableLevel");
  go->AddComponent<Image>();
  go->AddComponent<Button>()->interactable = false;
  go->AddComponent<TableLevel>();
  GameObject* stars = CanvasElement("Stars", go->transform(), {0.0f, -30.0f}, {90.0f, 30.0f});
  for (const char* name : {"FirstStar", "SecondStar", "ThirdStar"}) {
    GameObject* star = CanvasElement(name, stars->transform(), {0.0f, 0.0f}, {30.0f, 30.0f});
    star->AddComponent<Image>();
    star->AddComponent<SpriteRenderer>();
  }
  // Only the parent is switched off. The three stars keep their own active flags, so activating
  // "Stars" is enough to bring them back.
  stars->SetActive(false);
  CanvasElement("Lock", go->transform(), {0.0f, 0.0f}, {40.0f, 40.0f})->AddComponent<Image>();
  CanvasText("LevelTitle", go->transform(), {0.0f, 10.0f}, {90.0f, 50.0f}, "", 36)->gameObject()->SetActive(false);
  return go;
}

}  // namespace

void RegisterTableLevelPrefab() { Prefab::Register("TableLevel", BuildTableLevel); }
