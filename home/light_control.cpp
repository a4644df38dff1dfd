/*
 * Passes a lamp tap on to ChangeSleepStatus unless the pointer is over the UI.
 */
#include "home/light_control.h"

#include "core/pet_status_controller.h"
#include "screens/ui_controller.h"

void LightControl::Click() {
  if (UIController::IsMouseOverUI()) return;
  if (PetStatusController* pets = PetStatusController::s_singleton->get()) pets->ChangeSleepStatus();
}
