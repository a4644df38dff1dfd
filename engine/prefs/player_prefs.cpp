#include "engine/prefs/player_prefs.h"

#include <cmath>

namespace {

std::unique_ptr<PrefsStore>& Current() {
  static std::unique_ptr<PrefsStore> store;
  return store;
}

}  // namespace

void PlayerPrefs::Use(std::unique_ptr<PrefsStore> store) { Current() = store ? std::move(store) : PrefsStore::InMemory(); }

PrefsStore& PlayerPrefs::Store() {
  auto& store = Current();
  if (!store) store = PrefsStore::InMemory();
  return *store;
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
// The store keeps NaN and infinities as they were set (and reads a NULL cell as NaN); the game
// gets the default for them, as for a value of the wrong type.
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const float value = Store().GetFloat(key, defaultValue);
  return std::isfinite(value) ? value : defaultValue;
}
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
