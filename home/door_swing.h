#pragma once

#include <memory>

class AudioClip;
class GameObject;

// Turns a door to `yaw` about the vertical axis in 2 s and plays `clip` once, if set. No door, no turn.
void SwingDoor(GameObject* door, float yaw, const std::shared_ptr<AudioClip>& clip);

// Door yaws of the bedroom doorway.
inline constexpr float kDoorOpenBedRoomYaw = 110.0f;
inline constexpr float kDoorOpenIndoorYaw = -104.0f;
inline constexpr float kDoorClosedYaw = 0.0f;
