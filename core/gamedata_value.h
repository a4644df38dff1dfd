#pragma once

#include "core/pet_state.h"
#include "engine/core/statics.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Names shared by every part of the game, the values that outlive a scene change within one run,
// and the reader of the comma-separated game tables.
class GamedataValue {
 public:
  using Table = std::vector<std::vector<std::string>>;

  static inline const std::string table_level_exp = "table_level_exp";
  static inline const std::string table_food = "table_food";
  static inline const std::string table_clothes = "table_clothes";
  static inline const std::string table_indoor_objects = "table_indoor_objects";
  static inline const std::string table_kitchen_objects = "table_kitchen_objects";
  static inline const std::string table_outdoor_objects = "table_outdoor_objects";
  static inline const std::string table_bathroom_objects = "table_bathroom_objects";
  static inline const std::string table_bedroom_objects = "table_bedroom_objects";

  static inline const std::string little_game_1 = "MusicGame";
  static inline const std::string little_game_2 = "Game2048";
  static inline const std::string little_game_3 = "PianoScene";
  static inline const std::string little_game_4 = "GameDrawLine";
  static inline const std::string little_game_5 = "GameMath";
  static inline const std::string little_game_6 = "GameMemory";
  static inline const std::string little_game_7 = "GameBreakout";
  static inline const std::string little_game_8 = "GameCar";
  static inline const std::string little_game_9 = "GameJump";

  static inline const std::string Scene_Name_Indoor = "InDoorScene";
  static inline const std::string Scene_Name_Outoor = "OutDoorScene";
  static inline const std::string Scene_Name_BedRoom = "BedRoomScene";
  static inline const std::string Scene_Name_KitchenRoom = "KitChenScene";
  static inline const std::string Scene_Name_ShopRoom = "ShopRoomScene";

  // Never saved: every run starts from these.
  static inline StaticValue<bool> sleep_alerm_can_hide{false};
  static inline StaticValue<bool> eat_alerm_can_hide{false};
  static inline StaticValue<std::string> Last_Scene_Name{std::string()};
  static inline StaticValue<bool> Current_Pet_Is_True{false};
  static inline StaticValue<int> Current_Pet_Id{0};
  static inline StaticValue<PetState::EnumStatus> CurrentPetSate{PetState::EnumStatus::None};
  static inline StaticValue<int> ads_show_count{0};

  // "CatAA".."CatGC" give 0..20 (first letter × 3 + second letter); every other string gives 0.
  static int GetPetTag(std::string_view name);

  // Rows of cells of the named text resource; nullopt (with a log line) when it is missing.
  static std::optional<Table> readTxt(std::string_view csv_name);

  // A flat column: the first header cell that `name` contains, else column 0; one value per data row.
  // A malformed table throws (FormatException, ArgumentOutOfRangeException).
  static std::vector<float> readTxtContentFloat(const Table& table, std::string_view name);
  static std::vector<int> readTxtContentInt(const Table& table, std::string_view name);
  static std::vector<std::string> readTxtContentString(const Table& table, std::string_view name);

  // A grouped column: the first header cell equal to `name`, else column 0; consecutive data rows
  // cut into groups of the sizes in `kind_num`. Rows after the last group are not read.
  static std::vector<std::vector<float>> readTxtContentFloat2List(const Table& table, std::string_view name,
                                                                  const std::vector<int>& kind_num);
  static std::vector<std::vector<int>> readTxtContentInt2List(const Table& table, std::string_view name,
                                                              const std::vector<int>& kind_num);
  static std::vector<std::vector<std::string>> readTxtContentString2List(const Table& table, std::string_view name,
                                                                          const std::vector<int>& kind_num);

  GamedataValue() = delete;
};
