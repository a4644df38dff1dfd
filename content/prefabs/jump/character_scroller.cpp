/*
 * Builds the carousel component and its canvas, and ties them together in both directions. The
 * scroller receives pointers to the texts and buttons it updates, and the choose and buy buttons
 * call methods of that same scroller. The builder is registered as "CharacterScroller".
 */
#include "content/prefabs/canvas_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "minigames/jump/character_scroller.h"

namespace {

// The carousel with its canvas: the gold, the middle
// character's name and price, and the choose, buy and locked buttons.
GameObject* BuildCharacterScroller() {
  GameObject* root = GameObject::Create("CharacterScroller");
  auto* scroller = root->AddComponent<CharacterScroller>();
  scroller->centerPoint = Vector3(0.0f, 0.0f, 0.0f);
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->transform()->SetParent(root->transform(), false);
  canvas->AddComponent<Canvas>();
  Transform* c = canvas->transform();
  scroller->totalGold = CanvasText("totalGold", c, {150.0f, 360.0f}, {160.0f, 60.0f}, "0", 36);
  scroller->characterName = CanvasText("characterName", c, {0.0f, 220.0f}, {300.0f, 70.0f}, "", 48);
  scroller->characterPrice = CanvasText("characterPrice", c, {0.0f, -220.0f}, {200.0f, 60.0f}, "0", 36);
  // The three buttons share one position and one size, so showing more than one at a time would
  // stack them on the same spot.
  Button* select = CanvasButton("selectButon", c, {0.0f, -320.0f}, {240.0f, 90.0f}, "CHOOSE");
  select->AddListener(scroller, &CharacterScroller::SelectButton);
  scroller->selectButon = select;
  Button* unlock = CanvasButton("unlockButton", c, {0.0f, -320.0f}, {240.0f, 90.0f}, "BUY");
  unlock->AddListener(scroller, &CharacterScroller::UnlockButton);
  scroller->unlockButton = unlock;
  // Gray and without a listener, so pressing it calls nothing. The scroller still gets the
  // pointer, as it does for the other two.
  scroller->lockButton = CanvasButton("lockButton", c, {0.0f, -320.0f}, {240.0f, 90.0f}, "LOCKED", Color::gray());
  return root;
}

}  // namespace

void RegisterCharacterScrollerPrefab() { Prefab::Register("CharacterScroller", BuildCharacterScroller); }
