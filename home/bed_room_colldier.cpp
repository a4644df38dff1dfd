/*
 * Two such triggers hand the cat over between areas: going from Indoor to BedRoom, the Indoor
 * trigger opens the door, then the BedRoom trigger switches the area on entry and closes the door
 * on exit.
 */
#include "home/bed_room_colldier.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "home/door_swing.h"

namespace {

bool IsHips(const Collider* other, const std::string& part) {
  return other && other->gameObject()->name().find(part) != std::string::npos;
}

}  // namespace

void DoorwayTrigger::OnTriggerEnter(Collider* other) {
  is_first_exit = true;
  if (!IsHips(other, _pet_left_foot) || !is_first_enter) return;
  PetStatusController* pets = PetStatusController::GetSingleton();
  if (!pets) return;
  is_first_enter = false;
  // Must be read before the area changes below, since the exit compares it with area_.
  _last_state = pets->_currentIndoorStatue;
  if (pets->_currentIndoorStatue == area_) openDoor();
  else pets->_currentIndoorStatue = area_;
}

void DoorwayTrigger::OnTriggerExit(Collider* other) {
  is_first_enter = true;
  if (!IsHips(other, _pet_left_foot) || !is_first_exit) return;
  is_first_exit = false;
  if (_last_state != area_) closeDoor();
}

void DoorwayTrigger::openDoor() { SwingDoor(_door.get(), openYaw_, _door_open); }
void DoorwayTrigger::closeDoor() { SwingDoor(_door.get(), kDoorClosedYaw, _door_close); }
