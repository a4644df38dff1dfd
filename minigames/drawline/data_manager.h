#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "minigames/drawline/draw_line_record.h"

#include <optional>
#include <string>
#include <vector>

// Keeps the draw-line menus' record of missions and levels in the persistent data folder: "draw-lines" with
// ".bin" or ".xml". One per run, kept across scene loads.
class DataManager : public Behaviour {
 public:
  using MissionData = DrawLineRecord::MissionData;
  using LevelData = DrawLineRecord::LevelData;
  using Missions = DrawLineRecord::Missions;
  enum class SerilizationMethod { BINARY = 0, XML = 1 };

  static inline StaticValue<Handle<DataManager>> instance{};

  std::string fileName = "draw-lines";
  SerilizationMethod serilizationMethod = SerilizationMethod::BINARY;
  Missions filterdMissionsData;  // the record in use

  void Awake() override;

  void InitGameData();
  void ResetGameData();
  void SaveMissionsToFile(const std::optional<Missions>& missionsData);
  std::optional<Missions> LoadMissionsFromFile();

  static MissionData* FindMissionDataById(int ID, Missions* missionsData);
  static std::string GetAndroidFileFolder();
  static std::string GetIPhoneFileFolder();
  static std::string GetWP8FileFolder();
  static std::string GetOthersFileFolder();

  // The file the record goes to now: the folder, "/", the name and the format's extension.
  std::string FilePath() const;
  bool isNullOrEmptyRecord() const { return isNullOrEmpty; }
  bool needsToSave() const { return needsToSaveNewData; }

 private:
  std::optional<Missions> SceneMissions() const;

  Missions sceneMissionsData;
  std::optional<Missions> fileMissionsData;
  std::string filePath;
  bool isNullOrEmpty = false;
  bool needsToSaveNewData = false;
};
