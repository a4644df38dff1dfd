/*
 * Reconciles the missions found in the scene with those saved on disk and keeps the result in
 * filterdMissionsData. InitGameData builds the scene's list, loads the file, merges the two by
 * mission ID and writes back when something differs. Loading and saving share FilePath and the
 * chosen format, with DrawLineRecord doing the conversion. An absent or unreadable file counts as
 * no record and is replaced by the scene's defaults.
 */
#include "minigames/drawline/data_manager.h"

#include "engine/core/game_object.h"
#include "engine/debug/log.h"
#include "engine/platform/screen.h"
#include "engine/resources/resources.h"
#include "minigames/drawline/levels_manager.h"
#include "minigames/drawline/mission.h"
#include "minigames/kept_instance.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

void DataManager::Awake() { KeepFirstInstance(this, instance.get()); }

std::string DataManager::GetAndroidFileFolder() { return Application::persistentDataPath(); }
std::string DataManager::GetIPhoneFileFolder() { return Application::persistentDataPath(); }
std::string DataManager::GetWP8FileFolder() { return Resources::ContentRoot().string(); }
std::string DataManager::GetOthersFileFolder() { return Resources::ContentRoot().string(); }

std::string DataManager::FilePath() const {
  const std::string folder = Application::persistentDataPath();
  // An empty result tells both the save and the load to give up before they touch the disk.
  if (folder.empty() || fileName.empty()) return {};
  return folder + "/" + fileName + (serilizationMethod == SerilizationMethod::BINARY ? ".bin" : ".xml");
}

// The pointer leads into the caller's list, so it lasts only until that list is resized or
// destroyed. With duplicate IDs the first one wins.
DataManager::MissionData* DataManager::FindMissionDataById(int ID, Missions* missionsData) {
  if (!missionsData) return nullptr;
  for (MissionData& m : *missionsData) {
    if (m.ID == ID) return &m;
  }
  return nullptr;
}

void DataManager::SaveMissionsToFile(const std::optional<Missions>& missionsData) {
  filePath = FilePath();
  const bool binary = serilizationMethod == SerilizationMethod::BINARY;
  if (filePath.empty()) return Debug::Log(binary ? "Null or Empty file path" : "Null or Empty path");
  // No list at all is refused, but an empty list is still written.
  if (!missionsData) return Debug::Log("Data is Null");
  Debug::Log(binary ? "Saving Data to Binary File" : "Saving Data to XML File");
  const std::string bytes = binary ? DrawLineRecord::WriteBinary(*missionsData) : DrawLineRecord::WriteXml(*missionsData);
  std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open or write leaves the stream in an error state, so this one test after the flush
  // reports both.
  if (!out.flush()) Debug::LogError("Could not write " + filePath);
}

std::optional<DataManager::Missions> DataManager::LoadMissionsFromFile() {
  filePath = FilePath();
  if (filePath.empty()) {
    Debug::Log("Null or Empty file path");
    return std::nullopt;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(filePath, ec)) {
    Debug::Log(filePath + " is not exists");
    return std::nullopt;
  }
  const bool binary = serilizationMethod == SerilizationMethod::BINARY;
  Debug::Log(binary ? "Loading Data from Binary File" : "Loading Data from XML File");
  std::string bytes;
  std::string why;
  const auto size = std::filesystem::file_size(filePath, ec);
  if (ec) {
    why = ec.message();
  } else if (size > DrawLineRecord::kMaxBytes) {
    why = "the file is larger than 1 MiB";
  } else {
    std::ifstream in(filePath, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A failed open sets the fail bit without the end-of-file bit, which is what this test
    // catches.
    if (!in.good() && !in.eof()) why = "the file could not be read";
  }
  std::optional<Missions> missions;
  if (why.empty()) missions = binary ? DrawLineRecord::ParseBinary(bytes, &why) : DrawLineRecord::ParseXml(bytes, &why);
  if (!missions) Debug::LogError(filePath + " is not a record of missions, so it counts as none: " + why);
  return missions;
}

std::optional<DataManager::Missions> DataManager::SceneMissions() const {
  Debug::Log("Loading Missions Data from Scene");
  const std::vector<GameObject*> found = GameObject::FindGameObjectsWithTag("Mission");
  if (found.empty()) {
    Debug::Log("No Mission with 'Mission' tag found");
    return std::nullopt;
  }
  Missions missions;
  for (std::size_t i = 0; i < found.size(); ++i) {
    MissionData m;
    if (auto* mission = found[i]->GetComponent<Mission>()) m.ID = mission->ID;
    // The first mission found starts open and the rest locked, by position in the search result
    // and not by ID. Levels follow the same pattern, with IDs counted from 1.
    m.isLocked = i != 0;
    if (auto* levels = found[i]->GetComponent<LevelsManager>()) {
      for (std::size_t l = 0; l < levels->levels.size(); ++l)
        m.levelsData.push_back(LevelData{static_cast<int>(l + 1), l != 0, DrawLineRecord::StarsNumber::ZERO});
    }
    missions.push_back(std::move(m));
  }
  return missions;
}

void DataManager::InitGameData() {
  isNullOrEmpty = false;
  needsToSaveNewData = false;
  const std::optional<Missions> scene = SceneMissions();
  if (!scene || scene->empty()) return;
  sceneMissionsData = *scene;
  fileMissionsData = LoadMissionsFromFile();
  if (!fileMissionsData || fileMissionsData->empty()) {
    isNullOrEmpty = true;
    SaveMissionsToFile(sceneMissionsData);
    filterdMissionsData = sceneMissionsData;
    return;
  }
  Missions merged;
  for (const MissionData& sceneMission : sceneMissionsData) {
    const MissionData* saved = FindMissionDataById(sceneMission.ID, &*fileMissionsData);
    // Saved progress is kept when the level count still matches. If 20 levels were saved and the
    // scene now has 24, the mission starts afresh from the scene's entry.
    if (saved && saved->levelsData.size() == sceneMission.levelsData.size()) {
      merged.push_back(*saved);
    } else {
      merged.push_back(sceneMission);
      needsToSaveNewData = true;
    }
  }
  // The merge walks the scene's missions, so a mission found only in the file drops out here.
  filterdMissionsData = merged;
  if (needsToSaveNewData) SaveMissionsToFile(filterdMissionsData);
}

void DataManager::ResetGameData() {
  std::optional<Missions> record = LoadMissionsFromFile();
  // With no readable file there is nothing to reset, and nothing is written.
  if (!record) return;
  for (MissionData& m : *record) {
    // Locks go by ID here: mission 1 and level 1 of each mission stay open. The change is made to
    // the loaded copy and saved, while filterdMissionsData keeps its values until InitGameData
    // runs again.
    m.isLocked = m.ID != 1;
    for (LevelData& l : m.levelsData) {
      l.starsNumber = DrawLineRecord::StarsNumber::ZERO;
      l.isLocked = l.ID != 1;
    }
  }
  SaveMissionsToFile(record);
  Debug::Log("Game Data has been reset successfully");
}
