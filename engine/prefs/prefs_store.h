#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Numbers match the `type` column of the preferences file.
enum class PrefType { Int = 1, Float = 2, String = 3 };

const char* PrefTypeName(PrefType type);

using PrefValue = std::variant<std::int32_t, float, std::string>;

PrefType PrefTypeOf(const PrefValue& value);

struct PrefEntry {
  std::string key;
  PrefValue value;
};

// Key-value preferences: each key holds one int, float or string. Reads come from an in-memory
// cache; on a file store every change is committed to the file before the call returns.
// Main thread only; one process per file (caches are not shared between processes).
class PrefsStore {
 public:
  using WallClock = std::function<std::chrono::system_clock::time_point()>;

  // Opens or creates the file (and its folder). Never fails: a damaged file is moved aside to
  // `<path>.damaged-YYYYMMDD-HHMMSS` (UTC from `now`, the system clock by default) and a fresh
  // file is started; if no file can be used at all, an in-memory store is returned. Both cases
  // log an error.
  static std::unique_ptr<PrefsStore> OpenFile(const std::filesystem::path& path, const WallClock& now = {});
  // OpenFile for a path a user named, which may be some other file: one that is not a regular file, is
  // not empty and lacks the SQLite header, or is a database holding tables or views besides `prefs`, is
  // refused before anything is written to it. Null then, with the reason in `refusal`.
  static std::unique_ptr<PrefsStore> OpenOwnFile(const std::filesystem::path& path, std::string& refusal,
                                                 const WallClock& now = {});
  static std::unique_ptr<PrefsStore> InMemory();

  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // Reading a missing key, or a key of another type, gives the default.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  // Setting a key that holds another type replaces it.
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Sorted by key (byte order).
  std::vector<std::string> Keys() const;
  std::vector<PrefEntry> Entries() const;

  // The file backing this store; empty for an in-memory store.
  const std::filesystem::path& path() const { return path_; }
  bool inMemory() const { return db_ == nullptr; }

 private:
  struct Db;

  PrefsStore();
  static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& path, const WallClock& now, std::string* refusal);
  void Set(std::string_view key, PrefValue value);
  const PrefValue* Find(std::string_view key) const;

  std::filesystem::path path_;
  std::unique_ptr<Db> db_;
  std::map<std::string, PrefValue, std::less<>> values_;
};
