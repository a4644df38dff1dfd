/*
 * Reacts to the player's model leaving view: flags it on the jump manager and removes the model's
 * parent a second later.
 */
#include "minigames/jump/player_invisible_detector.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "minigames/jump/game_jump_manager.h"
#include "minigames/jump/player_controller.h"

void PlayerInvisibleDetector::OnBecameInvisible() {
  Transform* parent = transform()->parent();
  // The controller sits three levels above the model; in a shallower hierarchy the flag stays
  // unset.
  Transform* player = parent && parent->parent() ? parent->parent()->parent() : nullptr;
  auto* controller = player ? player->gameObject()->GetComponent<PlayerController>() : nullptr;
  if (GameJumpManager* manager = controller ? controller->gameManager.get() : nullptr) manager->playerBecameInvisible = true;
  if (parent) Object::Destroy(parent->gameObject(), kRemoveDelay);
}
