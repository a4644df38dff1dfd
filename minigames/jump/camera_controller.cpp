/*
 * Moves the camera forward along z when the player gets too far ahead, easing towards the limit
 * over several frames, and stands still once the game is over.
 */
#include "minigames/jump/camera_controller.h"

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "minigames/jump/game_jump_manager.h"

void CameraController::Start() {
  if (Transform* player = parentPlayer.get()) originalDeltaZ = transform()->position().z - player->position().z;
  if (GameJumpManager* manager = gameManager.get()) jumpDistance = manager->jumpDistance;
}

void CameraController::LateUpdate() {
  Transform* player = parentPlayer.get();
  GameJumpManager* manager = gameManager.get();
  if (!player || (manager && manager->gameOver)) return;
  const float a = transform()->position().z - player->position().z;
  const float limit = originalDeltaZ - jumpDistance;
  // With a starting gap of -10 and a jumpDistance of 3 the limit is -13. At a gap of -15 the
  // camera moves forward by 2 times the smoothed frame time.
  if (a < limit) transform()->SetPosition(transform()->position() + Vector3(0.0f, 0.0f, (limit - a) * Time::smoothDeltaTime()));
}
