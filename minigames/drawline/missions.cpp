/*
 * Applies the saved locks to the missions in the scene. Awake initialises the game data, then
 * matches each record to a mission by ID; with the lock feature off it unlocks all of them and
 * leaves the records unread.
 */
#include "minigames/drawline/missions.h"

#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "minigames/drawline/data_manager.h"
#include "minigames/drawline/mission.h"

namespace {

void ShowLock(Mission* mission, bool shown) {
  if (Transform* lock = mission->transform()->Find("Lock")) {
    if (auto* image = lock->gameObject()->GetComponent<Image>()) image->SetEnabled(shown);
  }
}

}  // namespace

Mission* Missions::FindMissionById(int ID, const std::vector<Mission*>& missions) {
  for (Mission* m : missions) {
    // With duplicate IDs the first match wins.
    if (m && m->ID == ID) return m;
  }
  return nullptr;
}

void Missions::Awake() {
  DataManager* data = DataManager::instance->get();
  // Comes before the loop below, which reads the records.
  if (data) data->InitGameData();
  const std::vector<Mission*> scene = World::Current().FindObjectsOfType<Mission>();
  if (!enableLockFeature) {
    for (Mission* m : scene) {
      m->isLocked = false;
      ShowLock(m, false);
    }
    return;
  }
  if (!data) return;
  for (const DataManager::MissionData& record : data->filterdMissionsData) {
    Mission* m = FindMissionById(record.ID, scene);
    // A record without a mission here is skipped; a mission without a record keeps its own
    // isLocked.
    if (!m) continue;
    m->isLocked = record.isLocked;
    if (!m->isLocked) ShowLock(m, false);
    else if (auto* button = m->GetComponent<Button>()) button->interactable = false;
  }
}
