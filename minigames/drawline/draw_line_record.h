#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The draw-line menus' saved record of missions and levels, and its two file formats. Both parsers take any
// bytes: anything but the exact shape below gives no record and the reason.
//
// Binary: "DLR1", u32 missions (at most 256), per mission i32 ID, u8 locked, u32 levels (at most 4096), per
// level i32 ID, u8 locked, u8 stars (0 to 3); little-endian, locked 0 or 1, nothing after.
// XML: <ArrayOfMissionData> of <MissionData> holding <ID>, <isLocked> and <levelsData> of <LevelData> holding
// <ID>, <isLocked> ("true" or "false") and <starsNumber> (ZERO, ONE, TWO or THREE), in that order; an optional
// declaration, comments and white space between elements; no DTD, no attributes, the five predefined entities
// only, at most 8 elements deep.
// Either file over 1 MiB is refused.
struct DrawLineRecord {
  enum class StarsNumber { ZERO = 0, ONE = 1, TWO = 2, THREE = 3 };

  struct LevelData {
    int ID = 0;  // the 1-based level number
    bool isLocked = true;
    StarsNumber starsNumber = StarsNumber::ZERO;
    friend bool operator==(const LevelData&, const LevelData&) = default;
  };

  struct MissionData {
    int ID = 0;
    bool isLocked = true;
    std::vector<LevelData> levelsData;
    // The first level with that ID, or none.
    LevelData* FindLevelDataById(int id);
    friend bool operator==(const MissionData&, const MissionData&) = default;
  };

  using Missions = std::vector<MissionData>;

  static constexpr std::size_t kMaxBytes = 1024 * 1024;
  static constexpr std::size_t kMaxMissions = 256;
  static constexpr std::size_t kMaxLevels = 4096;
  static constexpr int kMaxDepth = 8;

  static std::string WriteBinary(const Missions& missions);
  static std::optional<Missions> ParseBinary(std::string_view bytes, std::string* error = nullptr);
  static std::string WriteXml(const Missions& missions);
  static std::optional<Missions> ParseXml(std::string_view text, std::string* error = nullptr);
};
