#pragma once

#include "core/pet_status_controller.h"
#include "engine/core/behaviour.h"
#include "home/door_swing.h"

#include <memory>
#include <string>

class AudioClip;

// A doorway trigger of the bedroom door with its own area: a cat's hips entering it opens the door when
// the cat is already in that area, otherwise sets the area; leaving it closes the door when the entry set
// the area. Any entry re-arms the exit and any exit re-arms the entry.
class DoorwayTrigger : public Behaviour {
 public:
  std::string _pet_left_foot = "neko:Hips";
  bool is_first_enter = true;
  bool is_first_exit = true;
  PetStatusController::EnumIndoorStatus _last_state = PetStatusController::EnumIndoorStatus::Indoor;
  Handle<GameObject> _door;
  std::shared_ptr<AudioClip> _door_open, _door_close;

  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

  void openDoor();
  void closeDoor();

 protected:
  DoorwayTrigger(PetStatusController::EnumIndoorStatus area, float openYaw) : area_(area), openYaw_(openYaw) {}

 private:
  PetStatusController::EnumIndoorStatus area_;
  float openYaw_;
};

// The bedroom side of the doorway.
class BedRoomColldier : public DoorwayTrigger {
 public:
  BedRoomColldier() : DoorwayTrigger(PetStatusController::EnumIndoorStatus::BedRoom, kDoorOpenBedRoomYaw) {}
};

// The living-room side of the doorway.
class OutDoorColldier : public DoorwayTrigger {
 public:
  OutDoorColldier() : DoorwayTrigger(PetStatusController::EnumIndoorStatus::Indoor, kDoorOpenIndoorYaw) {}
};
