/*
 * Stores the player's progress and settings in PlayerPrefs and reads columns of the level, food
 * and clothes tables. Single values have one key each, values of a cat use its name plus a suffix,
 * and the food stock is a counted list of "name+count" strings. Where a key is missing, the
 * getter's default applies, so those defaults make up the state of a new game. The table getters
 * go through ReadTable, which turns a missing or malformed table into an empty list; callers must
 * therefore check sizes before indexing.
 */
#include "core/game_save_manager.h"

#include "core/gamedata_value.h"
#include "engine/debug/log.h"
#include "engine/prefs/player_prefs.h"

#include <charconv>
#include <climits>
#include <exception>
#include <optional>

namespace {

void SaveBool(std::string_view key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }
// Only a stored 1 counts as true; another number, such as 2, reads as false whatever the default
// is.
bool GetBool(std::string_view key, bool defaultValue) { return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1; }

// Joins the parts without a separator: "CatAA" and "DataEat" give "CatAADataEat". Changing a name
// or a suffix cuts the game off from values already saved under the old key.
std::string PetKey(std::string_view name, std::string_view suffix) {
  std::string key(name);
  key += suffix;
  return key;
}

// The index is always digits, so these keys cannot collide with "CurrentFoodCount", which starts
// the same way.
std::string FoodKey(std::size_t index) { return "CurrentFood" + std::to_string(index); }

struct FoodEntry {
  std::string name;
  int count = 0;
};

// An entry the game did not write (no "+", no whole integer after it) is not a food entry.
std::optional<FoodEntry> ParseFoodEntry(const std::string& entry) {
  // The first plus splits the entry, so a name cannot contain one: "a+b+3" leaves "b+3" as the
  // count and is rejected.
  const std::size_t plus = entry.find('+');
  if (plus == std::string::npos) return std::nullopt;
  const char* first = entry.data() + plus + 1;
  const char* last = entry.data() + entry.size();
  int count = 0;
  const auto [end, ec] = std::from_chars(first, last, count);
  // All the text after the plus must be the number. "Fish+12" gives 12, "Fish+12x" stops before
  // the end, "Fish+" has no digits, and a count too large for an int sets ec; the last three are
  // rejected.
  if (first == last || ec != std::errc() || end != last) return std::nullopt;
  return FoodEntry{entry.substr(0, plus), count};
}

// Adds in 64 bits and clamps to the int range, because signed int overflow is undefined:
// 2147483647 plus 1 stays 2147483647.
int SaturatedSum(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

// Reads one table and one column of it. A missing table was already logged by readTxt; a
// malformed one is logged here. Either way the caller gets an empty list.
template <class Read>
auto ReadTable(const std::string& tableName, Read read) -> decltype(read(GamedataValue::Table{})) {
  // Loading the table and reading the column both happen inside the try, so a std::exception from
  // either one ends in the log and an empty result.
  try {
    std::optional<GamedataValue::Table> table = GamedataValue::readTxt(tableName);
    // The return type is whatever read returns, so the braces make an empty list of the matching
    // element type.
    if (!table) return {};
    return read(*table);
  } catch (const std::exception& e) {
    Debug::LogError("[Levels] " + tableName + " is malformed: " + e.what());
    return {};
  }
}

}  // namespace

void GameSaveManager::SaveCurrentLevel(int level) { PlayerPrefs::SetInt("CurrentLevel", level); }
int GameSaveManager::getCurrentLevel() { return PlayerPrefs::GetInt("CurrentLevel", 1); }
void GameSaveManager::SaveCurrentSceneId(int id) { PlayerPrefs::SetInt("CurrentSceneId", id); }
int GameSaveManager::getCurrentSceneId() { return PlayerPrefs::GetInt("CurrentSceneId", 0); }
void GameSaveManager::SaveCurrentExp(float exp) { PlayerPrefs::SetFloat("CurrentExp", exp); }
float GameSaveManager::getCurrentExp() { return PlayerPrefs::GetFloat("CurrentExp", 0.0f); }
void GameSaveManager::SaveCurrentCoin(int coin) { PlayerPrefs::SetInt("Coin", coin); }
// A new game starts with 200 coins. GameData writes the loaded amount back at once, so changing
// this default does not reach players who already have the key.
int GameSaveManager::getCurrentCoin() { return PlayerPrefs::GetInt("Coin", 200); }
void GameSaveManager::SavePlayerName(std::string_view name) { PlayerPrefs::SetString("PlayerName", name); }
std::string GameSaveManager::getPLayerName() { return PlayerPrefs::GetString("PlayerName", "Pet"); }
void GameSaveManager::SaveExitTime(std::string_view time) { PlayerPrefs::SetString("ExitTime", time); }
std::string GameSaveManager::getExitTime() { return PlayerPrefs::GetString("ExitTime", ""); }
void GameSaveManager::SaveIsMusic(bool on) { SaveBool("IsMusic", on); }
bool GameSaveManager::GetIsMusic() { return GetBool("IsMusic", true); }
void GameSaveManager::SaveIsSound(bool on) { SaveBool("IsSound", on); }
bool GameSaveManager::GetIsSound() { return GetBool("IsSound", true); }
void GameSaveManager::SaveIsFirstLoading(bool loaded) { SaveBool("FirstLoading", loaded); }
bool GameSaveManager::GetIsFirstLoading() { return GetBool("FirstLoading", false); }
void GameSaveManager::SaveIsLoadName(bool named) { SaveBool("IsLoadName", named); }
bool GameSaveManager::GetIsLoadName() { return GetBool("IsLoadName", false); }
void GameSaveManager::SaveIsRecording(bool recording) { SaveBool("IsRecording", recording); }
bool GameSaveManager::GetIsRecording() { return GetBool("IsRecording", false); }

std::vector<std::string> GameSaveManager::GetCurrentFood() {
  std::vector<std::string> entries;
  // A missing or negative count makes the loop below run zero times and gives an empty list.
  int count = PlayerPrefs::GetInt("CurrentFoodCount", 0);
  // One entry per food of the food table; a count far beyond that comes from a damaged store.
  if (count > kMaxFoodEntries) {
    Debug::LogWarning("[Food] CurrentFoodCount is " + std::to_string(count) + "; reading the first " +
                      std::to_string(kMaxFoodEntries) + " entries");
    count = kMaxFoodEntries;
  }
  // A missing key yields an empty string but still takes its place in the list, so list positions
  // keep matching key numbers.
  for (int i = 0; i < count; ++i) entries.push_back(PlayerPrefs::GetString(FoodKey(static_cast<std::size_t>(i)), ""));
  return entries;
}

// Adds num to the stock of one food, or takes from it when num is negative. It loads the whole
// list, changes at most one entry and writes everything back.
void GameSaveManager::AddCurrentFood(std::string_view name, int num) {
  std::vector<std::string> entries = GetCurrentFood();
  bool matched = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // An entry that cannot be parsed is passed over here but stays in the list, so it is written
    // back unchanged.
    const std::optional<FoodEntry> entry = ParseFoodEntry(entries[i]);
    // The match is by containment: the stored name occurs somewhere in `name`.
    if (!entry || name.find(entry->name) == std::string_view::npos) continue;
    const int count = SaturatedSum(entry->count, num);
    // With "Fish+2" stored, num -1 leaves "Fish+1", while num -2 or lower removes the entry, so a
    // count this method writes is above zero.
    if (count <= 0) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    else entries[i] = entry->name + "+" + std::to_string(count);
    matched = true;
    // Only the first matching entry changes. Stopping here also matters after an erase, which has
    // moved the following entries down by one.
    break;
  }
  if (!matched) {
    // Nothing to take from: an entry of zero or fewer would show a food the player does not have.
    if (num <= 0) return;
    entries.push_back(std::string(name) + "+" + std::to_string(num));
  }
  // Keys past the new count stay behind; every read stops at the count.
  for (std::size_t i = 0; i < entries.size(); ++i) PlayerPrefs::SetString(FoodKey(i), entries[i]);
  // The count decides which keys are live: removing one of three entries rewrites CurrentFood0 and
  // CurrentFood1, sets the count to 2 and leaves CurrentFood2 unread.
  PlayerPrefs::SetInt("CurrentFoodCount", static_cast<int>(entries.size()));
}

// The spelling of the suffix is part of the saved key, so it must stay the same here and in the
// getter.
void GameSaveManager::SavePetDataDefult(std::string_view name, float value) {
  PlayerPrefs::SetFloat(PetKey(name, "DataDefult"), value);
}
float GameSaveManager::getPetDataDefult(std::string_view name) { return PlayerPrefs::GetFloat(PetKey(name, "DataDefult"), 0.0f); }
void GameSaveManager::SavePetDataEat(std::string_view name, float value) { PlayerPrefs::SetFloat(PetKey(name, "DataEat"), value); }
float GameSaveManager::getPetDataEat(std::string_view name) { return PlayerPrefs::GetFloat(PetKey(name, "DataEat"), 0.0f); }
void GameSaveManager::SavePetDataSleep(std::string_view name, float value) {
  PlayerPrefs::SetFloat(PetKey(name, "DataSleep"), value);
}
float GameSaveManager::getPetDataSleep(std::string_view name) { return PlayerPrefs::GetFloat(PetKey(name, "DataSleep"), 0.0f); }
void GameSaveManager::SavePetDataHappy(std::string_view name, float value) {
  PlayerPrefs::SetFloat(PetKey(name, "DataHappy"), value);
}
float GameSaveManager::getPetDataHappy(std::string_view name) { return PlayerPrefs::GetFloat(PetKey(name, "DataHappy"), 0.0f); }
void GameSaveManager::SavePetIsSleep(std::string_view name, bool sleeping) { SaveBool(PetKey(name, "PetIsSleep"), sleeping); }
bool GameSaveManager::getPetIsSleep(std::string_view name) { return GetBool(PetKey(name, "PetIsSleep"), false); }
void GameSaveManager::SavePetIsBuy(std::string_view name, bool owned) { SaveBool(PetKey(name, "PetIsBuy"), owned); }
// The first cat comes with the home.
bool GameSaveManager::getPetIsBuy(std::string_view name) { return GetBool(PetKey(name, "PetIsBuy"), name == "CatAA"); }
void GameSaveManager::SavePetSceneTag(std::string_view name, int tag) { PlayerPrefs::SetInt(PetKey(name, "SceneTag"), tag); }
int GameSaveManager::getPetSceneTag(std::string_view name) { return PlayerPrefs::GetInt(PetKey(name, "SceneTag"), 0); }

// GameData indexes this list by level: at level 3 it takes the entry at index 3 as the experience
// limit, and an empty list gives a limit of 0.
std::vector<float> GameSaveManager::GetLevelExp() {
  return ReadTable(GamedataValue::table_level_exp,
                   [](const auto& t) { return GamedataValue::readTxtContentFloat(t, "MaxExp"); });
}
// Reads the same table as GetLevelExp but another column, "Exp" instead of "MaxExp"; the two are
// easy to mix up.
std::vector<float> GameSaveManager::GetStatusExp() {
  return ReadTable(GamedataValue::table_level_exp,
                   [](const auto& t) { return GamedataValue::readTxtContentFloat(t, "Exp"); });
}
std::vector<int> GameSaveManager::GetLevelReward() {
  return ReadTable(GamedataValue::table_level_exp,
                   [](const auto& t) { return GamedataValue::readTxtContentInt(t, "reward"); });
}
// Each food getter loads the table and reads its column separately, so an exception in one column
// empties only that list. Prices may be present while names are empty, so check the size of each
// list used.
std::vector<std::vector<int>> GameSaveManager::GetFoodPrice() {
  return ReadTable(GamedataValue::table_food,
                   [](const auto& t) { return GamedataValue::readTxtContentInt2List(t, "price", food_kind_num); });
}
std::vector<std::vector<int>> GameSaveManager::GetFoodUnlockLevel() {
  return ReadTable(GamedataValue::table_food, [](const auto& t) {
    return GamedataValue::readTxtContentInt2List(t, "unlock_level", food_kind_num);
  });
}
// The values come from the food table's "add_value" column as floats, not from the experience
// columns of the level table.
std::vector<std::vector<float>> GameSaveManager::GetFoodAddExp() {
  return ReadTable(GamedataValue::table_food, [](const auto& t) {
    return GamedataValue::readTxtContentFloat2List(t, "add_value", food_kind_num);
  });
}
std::vector<std::vector<std::string>> GameSaveManager::GetFoodName() {
  return ReadTable(GamedataValue::table_food,
                   [](const auto& t) { return GamedataValue::readTxtContentString2List(t, "name", food_kind_num); });
}
// The three clothes getters pass the same clothes_kind_num, as the food getters share
// food_kind_num; keep it equal among them when changing one.
std::vector<std::vector<int>> GameSaveManager::GetClothesPrice() {
  return ReadTable(GamedataValue::table_clothes,
                   [](const auto& t) { return GamedataValue::readTxtContentInt2List(t, "price", clothes_kind_num); });
}
std::vector<std::vector<int>> GameSaveManager::GetClothesUnlock() {
  return ReadTable(GamedataValue::table_clothes, [](const auto& t) {
    return GamedataValue::readTxtContentInt2List(t, "unlock_level", clothes_kind_num);
  });
}
// An empty list can come from a missing or a malformed table; the log, not the result, tells the
// two apart.
std::vector<std::vector<std::string>> GameSaveManager::GetClothesName() {
  return ReadTable(GamedataValue::table_clothes, [](const auto& t) {
    return GamedataValue::readTxtContentString2List(t, "name", clothes_kind_num);
  });
}
