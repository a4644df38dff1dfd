/*
 * Starts the door's turn and its sound together; neither waits for the other.
 */
#include "home/door_swing.h"

#include "core/audio_manager.h"
#include "engine/tween/tween.h"

void SwingDoor(GameObject* door, float yaw, const std::shared_ptr<AudioClip>& clip) {
  TweenOptions options;
  options.time = 2.0f;
  Tween::RotateTo(door, yaw, options);
  if (clip) AudioManager::PlaySound(clip, true);
}
