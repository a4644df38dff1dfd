/*
 * Fills the level menu for the wanted mission. When the object is enabled, CreateLevels makes one
 * button per level and SettingUpLevel copies the saved lock and stars onto each; the page title
 * and the mission colour follow. The buttons are kept in the shared tableLevels list, which
 * OnScroll walks to switch off those outside the visible band.
 */
#include "minigames/drawline/levels_table.h"

#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/debug/log.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/drawline/data_manager.h"
#include "minigames/drawline/levels_manager.h"
#include "minigames/drawline/mission.h"
#include "minigames/drawline/table_level.h"

#include <string>

namespace {

// A null parent or an absent child gives null, so the callers can look up optional parts without
// checks of their own.
GameObject* Child(Transform* parent, const char* name) {
  Transform* t = parent ? parent->Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

}  // namespace

void LevelsTable::OnEnable() {
  // Runs before the tag search below, so that buttons made here which carry the tag are tinted
  // too.
  CreateLevels();
  Mission* wanted = Mission::wantedMission->get();
  if (GameObject* title = GameObject::Find("TopTitle")) {
    if (auto* text = title->GetComponent<Text>())
      text->SetText(wanted && !wanted->missionTitle.empty() ? wanted->missionTitle : "Mission Title");
  }
  if (!wanted) return;
  for (GameObject* go : GameObject::FindGameObjectsWithTag("TableLevel")) {
    if (auto* image = go->GetComponent<Image>()) image->color = wanted->missionColor;
  }
}

void LevelsTable::CreateLevels() {
  tableLevels->clear();
  Mission* wanted = Mission::wantedMission->get();
  LevelsManager* levels = wanted ? wanted->levelsManagerComponent.get() : nullptr;
  const int count = levels ? static_cast<int>(levels->levels.size()) : 0;
  for (int i = 1; i <= count; ++i) {
    GameObject* go = Instantiate(levelPrefab);
    if (!go) break;
    go->transform()->SetParent(levelsParent.get(), false);
    auto* level = go->GetComponent<TableLevel>();
    if (!level) break;
    // Level IDs count from 1 and are the key SettingUpLevel uses to find the saved record, so this
    // numbering must match the saved one.
    level->ID = i;
    go->SetName("Level-" + std::to_string(i));
    go->transform()->SetLocalScale(Vector3::one());
    SettingUpLevel(level, i);
    tableLevels->emplace_back(level);
  }
  Debug::Log(count == 0 ? "There are no Levels in this Mission" : "New levels have been created");
}

void LevelsTable::SettingUpLevel(TableLevel* level, int ID) {
  DataManager* data = DataManager::instance->get();
  Mission* wanted = Mission::wantedMission->get();
  DataManager::MissionData* mission =
      data && wanted ? DataManager::FindMissionDataById(wanted->ID, &data->filterdMissionsData) : nullptr;
  if (!mission) return Debug::Log("Null MissionData");
  DataManager::LevelData* saved = mission->FindLevelDataById(ID);
  if (!saved) return Debug::Log("Null LevelData");
  // A locked level returns before anything is touched and keeps the look of its prefab.
  if (saved->isLocked) return;
  Transform* t = level->transform();
  if (auto* button = level->GetComponent<Button>()) button->interactable = true;
  GameObject* stars = Child(t, "Stars");
  if (stars) stars->SetActive(true);
  if (GameObject* lock = Child(t, "Lock")) lock->SetActive(false);
  if (GameObject* title = Child(t, "LevelTitle")) {
    title->SetActive(true);
    if (auto* text = title->GetComponent<Text>()) text->SetText(std::to_string(ID));
  }
  level->starsNumber = saved->starsNumber;
  // A saved value of 2 gives the first two stars starOn and the third starOff.
  const int on = static_cast<int>(saved->starsNumber);
  const char* names[] = {"FirstStar", "SecondStar", "ThirdStar"};
  for (int i = 0; i < 3; ++i) {
    GameObject* star = stars ? Child(stars->transform(), names[i]) : nullptr;
    if (auto* r = star ? star->GetComponent<SpriteRenderer>() : nullptr) r->SetSprite(i < on ? starOn : starOff);
  }
}

void LevelsTable::OnScroll() {
  for (const Handle<TableLevel>& h : tableLevels.get()) {
    TableLevel* level = h.get();
    // A handle whose button is gone yields null and is passed over.
    if (!level) continue;
    const float y = level->transform()->position().y;
    const bool shown = y >= -8.0f && y < 8.0f;
    // Components are switched, not the object, so the button's position can still be read on the
    // next scroll. The searches below pass true to take in inactive children as well.
    if (auto* image = level->GetComponent<Image>()) image->SetEnabled(shown);
    if (auto* button = level->GetComponent<Button>()) button->SetEnabled(shown);
    for (Text* text : level->gameObject()->GetComponentsInChildren<Text>(true)) text->SetEnabled(shown);
    for (Image* image : level->gameObject()->GetComponentsInChildren<Image>(true)) image->SetEnabled(shown);
  }
}
