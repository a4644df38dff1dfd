#pragma once

#include <string>
#include <string_view>
#include <vector>

// The one gateway between the home and the preferences store. Every Save writes its key at once;
// every get reads the store at the moment of the call. Booleans are stored as 1 and 0 and read as
// true only when the stored value is 1.
class GameSaveManager {
 public:
  struct AreaRect {
    float x, y, width, height;
  };
  static constexpr AreaRect SafeArea{0, 0, 480, 800};

  // Group sizes of the grouped table getters.
  static inline const std::vector<int> food_kind_num{8};
  static inline const std::vector<int> clothes_kind_num{21};

  static void SaveCurrentLevel(int level);
  static int getCurrentLevel();
  static void SaveCurrentSceneId(int id);
  static int getCurrentSceneId();
  static void SaveCurrentExp(float exp);
  static float getCurrentExp();
  static void SaveCurrentCoin(int coin);
  static int getCurrentCoin();
  static void SavePlayerName(std::string_view name);
  static std::string getPLayerName();
  static void SaveExitTime(std::string_view time);
  static std::string getExitTime();
  static void SaveIsMusic(bool on);
  static bool GetIsMusic();
  static void SaveIsSound(bool on);
  static bool GetIsSound();
  static void SaveIsFirstLoading(bool loaded);
  static bool GetIsFirstLoading();
  static void SaveIsLoadName(bool named);
  static bool GetIsLoadName();
  static void SaveIsRecording(bool recording);
  static bool GetIsRecording();

  // The food inventory: entries "name+count" under CurrentFood0.. up to "CurrentFoodCount", at most
  // kMaxFoodEntries of them.
  static constexpr int kMaxFoodEntries = 1000;
  static std::vector<std::string> GetCurrentFood();
  static void AddCurrentFood(std::string_view name, int num);

  static void SavePetDataDefult(std::string_view name, float value);
  static float getPetDataDefult(std::string_view name);
  static void SavePetDataEat(std::string_view name, float value);
  static float getPetDataEat(std::string_view name);
  static void SavePetDataSleep(std::string_view name, float value);
  static float getPetDataSleep(std::string_view name);
  static void SavePetDataHappy(std::string_view name, float value);
  static float getPetDataHappy(std::string_view name);
  static void SavePetIsSleep(std::string_view name, bool sleeping);
  static bool getPetIsSleep(std::string_view name);
  static void SavePetIsBuy(std::string_view name, bool owned);
  static bool getPetIsBuy(std::string_view name);
  static void SavePetSceneTag(std::string_view name, int tag);
  static int getPetSceneTag(std::string_view name);

  static void ReadExcel() {}

  // The game tables, read afresh at every call. A missing or malformed table gives empty lists.
  static std::vector<float> GetLevelExp();
  static std::vector<float> GetStatusExp();
  static std::vector<int> GetLevelReward();
  static std::vector<std::vector<int>> GetFoodPrice();
  static std::vector<std::vector<int>> GetFoodUnlockLevel();
  static std::vector<std::vector<float>> GetFoodAddExp();
  static std::vector<std::vector<std::string>> GetFoodName();
  static std::vector<std::vector<int>> GetClothesPrice();
  static std::vector<std::vector<int>> GetClothesUnlock();
  static std::vector<std::vector<std::string>> GetClothesName();

  GameSaveManager() = delete;
};
