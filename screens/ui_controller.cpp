/*
 * Starts the home scene by pushing progress and pet data to the screens, then polls the Escape key
 * and saves a time stamp at intervals. Saving while the scene runs means that an abrupt end still
 * leaves a recent stamp.
 */
#include "screens/ui_controller.h"

#include "core/game_save_manager.h"
#include "core/pet_status_controller.h"
#include "core/scene_status_controller.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/time/device_clock.h"
#include "engine/widgets/ui_camera.h"

#include <string>

void UIController::RegisterMethods(MethodTable& t) { t.Add("SaveCurrentTime", &UIController::SaveCurrentTime); }

void UIController::Awake() {
  instance = Handle<UIController>(this);
  Application::SetTargetFrameRate(120);
}

void UIController::Start() {
  if (SceneStatusController* progress = SceneStatusController::GetSingleton()) progress->ChangeAllData();
  if (PetStatusController* pets = PetStatusController::s_singleton->get()) pets->ChangeAllData();
  StartCoroutine(SaveRoutine());
}

void UIController::Update() {
  if (Input::GetKey(KeyCode::Escape)) Application::Quit();
}

void UIController::SaveCurrentTime() {
  const DateTime now = DeviceClock::Now();
  // The stamp is the month, a dash and the seconds counted from day 0 of that month: 3 May,
  // 01:00:10 gives 259200 + 3600 + 10, stored as "5-262810".
  GameSaveManager::SaveExitTime(std::to_string(now.month) + "-" +
                                std::to_string(timeChangeToSecond(now.day, now.hour, now.minute, now.second)));
}

bool UIController::IsMouseOverUI() {
  RaycastHit hit;
  return UICamera::Raycast(Input::mousePosition(), hit) && hit.gameObject() != nullptr;
}

Routine UIController::SaveRoutine() {
  co_await WaitForSeconds{2.0f};
  for (;;) {
    SaveCurrentTime();
    co_await second;
  }
}
