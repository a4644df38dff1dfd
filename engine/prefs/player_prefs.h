#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/prefs_store.h"

// What game code calls. Every Set is already in the file when it returns, so Save does nothing.
// With no store set, a fresh in-memory store is used.
class PlayerPrefs {
 public:
  // Replaces the current store; null starts a fresh in-memory one.
  static void Use(std::unique_ptr<PrefsStore> store);
  static PrefsStore& Store();

  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static void SetInt(std::string_view key, std::int32_t value);
  // A value that is not a finite number reads as the default.
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save() {}
};
