/*
 * Keeps typed preferences in a map and, when a file is in use, carries each change over to an
 * SQLite table. Reads are answered from the map alone; a set or delete goes to the file first,
 * then to the map even if the file refused it. Db::Open checks the file and loads its rows, and
 * its failures are handled three ways: a damaged file is moved aside for a fresh one, an unusable
 * one leaves the store in memory, and a foreign one yields no store. An empty db_ marks a store
 * that lives in memory only.
 */
#include "engine/prefs/prefs_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/debug/log.h"

namespace {

// Foreign: someone else's file, refused untouched by OpenOwnFile.
enum class OpenStatus { Damaged, Unusable, Foreign };

// The status decides what PrefsStore::Open does next; the reason is text for the log or the
// caller.
struct OpenFailure {
  OpenStatus status;
  std::string reason;
};

// Copies the message at once, because SQLite may overwrite it on the next call with the same
// handle. Callers therefore build the failure before they finalize a statement or close the
// database.
OpenFailure FromSqlite(int rc, sqlite3* db) {
  std::string reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  // The low byte of an extended result code is its primary code: 267, a kind of corruption, gives
  // 11, SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
  return {damaged ? OpenStatus::Damaged : OpenStatus::Unusable, reason};
}

// Plain text of a path for log lines. Names in this file are built by appending: GCC 12 at -O3 reports
// a false overlap (-Wrestrict) for some literal + std::string concatenations.
std::string Quoted(const std::filesystem::path& p) {
  std::string text = "'";
  text += p.string();
  text += '\'';
  return text;
}

// Yields 15 characters, eight for the day, a dash and six for the time, so the buffer has room to
// spare. UTC keeps the name independent of the device's time zone.
std::string FormatUtc(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
  return text;
}

// Appends to the file name itself, with no separator, so "prefs.db" and "-wal" give
// "prefs.db-wal", the name SQLite uses for that journal.
std::filesystem::path Sibling(const std::filesystem::path& p, std::string_view suffix) {
  std::filesystem::path out = p;
  out += suffix;
  return out;
}

// Finds a name that neither a file nor a leftover "-wal" occupies, as SQLite would take such a log
// for the moved file's own. Each number is added to the base name, so the tries end in "-1", then
// "-2", not "-1-2".
std::filesystem::path FreeAsideName(const std::filesystem::path& path, std::chrono::system_clock::time_point when) {
  std::string suffix = ".damaged-";
  suffix += FormatUtc(when);
  const std::filesystem::path base = Sibling(path, suffix);
  std::filesystem::path candidate = base;
  for (int n = 1; std::filesystem::exists(candidate) || std::filesystem::exists(Sibling(candidate, "-wal")); ++n) {
    candidate = Sibling(Sibling(base, "-"), std::to_string(n));
  }
  return candidate;
}

// Moves the damaged file and its journals aside together, so the moved copy stays readable as it was.
std::error_code MoveAside(const std::filesystem::path& path, const std::filesystem::path& aside) {
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  // The main file goes first: if it cannot be renamed, nothing has moved yet and the caller can
  // give up with the files as they were.
  if (ec) return ec;
  for (const char* journal : {"-wal", "-journal"}) {
    std::error_code ignored;
    if (std::filesystem::exists(Sibling(path, journal), ignored)) {
      std::filesystem::rename(Sibling(path, journal), Sibling(aside, journal), ignored);
    }
  }
  std::error_code ignored;
  std::filesystem::remove(Sibling(path, "-shm"), ignored);  // only an index, rebuilt on demand
  return {};
}

// An empty string_view may hold a null pointer, which SQLite would bind as NULL rather than as
// empty text. The key column refuses NULL, and Load would reject it as a string value.
const char* BindableData(std::string_view s) { return s.empty() ? "" : s.data(); }

// What marks a file as not ours before SQLite opens it: not a regular file, or bytes without the header.
std::optional<OpenFailure> ForeignBytes(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  // A missing file is no obstacle, since the open that follows creates it.
  if (!std::filesystem::exists(status)) return std::nullopt;
  if (!std::filesystem::is_regular_file(status)) return OpenFailure{OpenStatus::Foreign, "it is not a regular file"};
  static constexpr char kHeader[] = "SQLite format 3";  // with its NUL: the file's first 16 bytes
  char head[sizeof kHeader] = {};
  std::ifstream in(path, std::ios::binary);
  in.read(head, sizeof head);
  const std::streamsize got = in.gcount();
  if (got == 0 && !in.bad()) return std::nullopt;  // empty: a fresh store
  // A file shorter than the header is refused too: five bytes of text give a count of 5, not 16.
  if (got != static_cast<std::streamsize>(sizeof head) || !std::equal(head, head + sizeof head, kHeader)) {
    return OpenFailure{OpenStatus::Foreign, "it is not an SQLite database"};
  }
  return std::nullopt;
}

}  // namespace

const char* PrefTypeName(PrefType type) {
  switch (type) {
    case PrefType::Int: return "int";
    case PrefType::Float: return "float";
    case PrefType::String: return "string";
  }
  return "int";
}

// Relies on the order of the variant's alternatives: int first, float second, string last. The
// result is what Set writes to the type column and Load switches on, so changing the order or the
// enum's values changes how existing files are read.
PrefType PrefTypeOf(const PrefValue& value) {
  switch (value.index()) {
    case 0: return PrefType::Int;
    case 1: return PrefType::Float;
    default: return PrefType::String;
  }
}

// Owns the connection and the three statements kept ready for writing. Db::Open hands one out only
// when each step has succeeded.
struct PrefsStore::Db {
  sqlite3* handle = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;

  // Statements go before the connection, because sqlite3_close refuses to close while one is still
  // open. Null pointers are harmless to these calls, so a partly opened Db can be destroyed as
  // well.
  ~Db() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    sqlite3_finalize(removeAll);
    sqlite3_close(handle);
  }

  std::optional<OpenFailure> Exec(const char* sql) {
    const int rc = sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return FromSqlite(rc, handle);
    return std::nullopt;
  }

  // Runs a statement and returns the text of its first row's first column.
  std::optional<OpenFailure> QueryText(const char* sql, std::optional<std::string>& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(stmt);
      if (rc == SQLITE_ROW) {
        // A NULL column gives empty text, while a query without rows leaves `out` as it was;
        // callers use that difference to tell whether something was found.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        out = text != nullptr ? std::string(text) : std::string();
        // One row is enough, so the statement is not stepped to its end and the row counts as
        // success.
        rc = SQLITE_DONE;
      }
    }
    std::optional<OpenFailure> failure;
    if (rc != SQLITE_DONE) failure = FromSqlite(rc, handle);
    sqlite3_finalize(stmt);
    return failure;
  }

  // Accepts exactly the columns key, type and value, with key in the primary key and the others
  // outside it. An added column sets `other`, and the file then counts as damaged.
  std::optional<OpenFailure> CheckTableShape() {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle, "PRAGMA table_info(prefs)", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return FromSqlite(rc, handle);
    bool key = false, type = false, value = false, other = false;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      // In the rows of table_info, column 1 is the name and column 5 the position in the primary
      // key, 0 when the column is not part of it.
      const auto* nameText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
      const std::string name = nameText != nullptr ? nameText : "";
      const bool pk = sqlite3_column_int(stmt, 5) != 0;
      // Compared without regard to case, as SQLite treats column names.
      const auto is = [&](const char* column) { return sqlite3_stricmp(name.c_str(), column) == 0; };
      if (is("key") && pk) key = true;
      else if (is("type") && !pk) type = true;
      else if (is("value") && !pk) value = true;
      else other = true;
    }
    std::optional<OpenFailure> failure;
    if (rc != SQLITE_DONE) failure = FromSqlite(rc, handle);
    else if (!key || !type || !value || other) failure = OpenFailure{OpenStatus::Damaged, "its 'prefs' table has another layout"};
    sqlite3_finalize(stmt);
    return failure;
  }

  std::optional<OpenFailure> Prepare(const char* sql, sqlite3_stmt*& stmt) {
    // The persistent flag tells SQLite that the statement will be kept and reused, here for the
    // life of the Db.
    const int rc = sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) return FromSqlite(rc, handle);
    return std::nullopt;
  }

  // Reads each row into `values`, checking that the storage class fits the declared type. A row
  // that does not fit is skipped with a warning and does not fail the load; an error from SQLite
  // does, and may leave `values` partly filled.
  std::optional<OpenFailure> Load(const std::filesystem::path& path, std::map<std::string, PrefValue, std::less<>>& values) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return FromSqlite(rc, handle);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      const auto* keyData = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
      // Built from pointer and length so that a key with NUL characters inside survives. The
      // pointer can be null for an empty key.
      std::string key(keyData != nullptr ? keyData : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
      std::optional<PrefValue> value;
      // Taken before the value is fetched, since SQLite leaves the type undefined once a fetch has
      // converted the column.
      const int storage = sqlite3_column_type(stmt, 2);
      switch (sqlite3_column_int64(stmt, 1)) {
        case static_cast<int>(PrefType::Int): {
          const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
          // A stored 3000000000 is an integer but exceeds the 32-bit range, so it is ignored
          // rather than wrapped.
          if (storage == SQLITE_INTEGER && v >= std::numeric_limits<std::int32_t>::min() &&
              v <= std::numeric_limits<std::int32_t>::max()) {
            value = static_cast<std::int32_t>(v);
          }
          break;
        }
        case static_cast<int>(PrefType::Float): {
          // SQLite keeps NaN as NULL.
          const double v = storage == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN() : sqlite3_column_double(stmt, 2);
          // NaN and infinities pass, as a float can hold them. A finite 1e39 does not: it lies
          // beyond the largest float, about 3.4e38, and converting it would be undefined.
          const bool fits = !std::isfinite(v) || std::fabs(v) <= std::numeric_limits<float>::max();
          if ((storage == SQLITE_FLOAT || storage == SQLITE_INTEGER || storage == SQLITE_NULL) && fits) {
            value = static_cast<float>(v);
          }
          break;
        }
        case static_cast<int>(PrefType::String):
          if (storage == SQLITE_TEXT || storage == SQLITE_BLOB) {
            const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, 2));
            value = std::string(data != nullptr ? data : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
          }
          break;
        default: break;
      }
      if (value) {
        values.insert_or_assign(std::move(key), std::move(*value));
      } else {
        // Left in the file untouched; a later Set of the key replaces it.
        Debug::LogWarning("Ignoring preference '" + key + "' in " + Quoted(path) + ": its stored value does not match its type");
      }
    }
    std::optional<OpenFailure> failure;
    if (rc != SQLITE_DONE) failure = FromSqlite(rc, handle);
    sqlite3_finalize(stmt);
    return failure;
  }

  // Opens, checks and loads the file. Nothing is written to an existing file before it has
  // been checked, so a damaged file is moved aside with its bytes as they were.
  // A database with tables or views besides `prefs` belongs to something else.
  std::optional<OpenFailure> CheckOnlyOurs() {
    std::optional<std::string> other;
    // The underscore is escaped because LIKE takes a bare one for any character; only SQLite's own
    // "sqlite_" names are to be passed over. One foreign name is enough to refuse the file, and
    // the order makes it the same one each time.
    if (auto failure = QueryText("SELECT name FROM sqlite_schema WHERE type IN ('table', 'view') AND "
                                 "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND name <> 'prefs' COLLATE NOCASE "
                                 "ORDER BY name LIMIT 1",
                                 other)) {
      return failure;
    }
    if (other) return OpenFailure{OpenStatus::Foreign, "it is a database holding '" + *other + "', not only the game's preferences"};
    return std::nullopt;
  }

  // The schema of the file alone, read without locks, journals or a shared-memory index, so nothing is
  // created beside someone else's database. Tables that exist only in its log are seen by the full open.
  static std::optional<OpenFailure> ForeignInFileAlone(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) || std::filesystem::file_size(path, ec) == 0) return std::nullopt;
    std::string uri = "file:";
    for (const char c : path.string()) {
      // These characters have a meaning in a URI: '?' would start the parameters and '#' would end
      // the path. A name like "a#b" is written "a%23b".
      if (c == '%' || c == '?' || c == '#') {
        static constexpr char kHex[] = "0123456789ABCDEF";
        uri += '%';
        uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
        uri += kHex[static_cast<unsigned char>(c) & 0xF];
      } else {
        uri += c;
      }
    }
    uri += "?immutable=1";
    Db db;
    if (sqlite3_open_v2(uri.c_str(), &db.handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
      return std::nullopt;  // the full open reports what is wrong
    }
    const std::optional<OpenFailure> failure = db.CheckOnlyOurs();
    // Only a foreign verdict counts here. Other errors are left to the full open, which also sees
    // what is still in the log.
    if (failure && failure->status == OpenStatus::Foreign) return failure;
    return std::nullopt;
  }

  // The order matters. With `onlyOurs`, the foreign tests begin before the read-write open; then
  // come the integrity check, the kind and layout of `prefs`, and only after those the journal
  // mode, the table and the statements. On failure `out` is not set, but `values` may hold some
  // rows.
  static std::optional<OpenFailure> Open(const std::filesystem::path& path, bool onlyOurs, std::unique_ptr<Db>& out,
                                         std::map<std::string, PrefValue, std::less<>>& values) {
    if (onlyOurs) {
      if (auto failure = ForeignBytes(path)) return failure;
      if (auto failure = ForeignInFileAlone(path)) return failure;
    }
    auto db = std::make_unique<Db>();
    const int rc = sqlite3_open_v2(path.c_str(), &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return FromSqlite(rc, db->handle);
    sqlite3_extended_result_codes(db->handle, 1);
    // Closing would otherwise checkpoint a WAL into a file that failed its checks.
    sqlite3_db_config(db->handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Waits up to two seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db->handle, 2000);

    if (onlyOurs) {
      if (auto failure = db->CheckOnlyOurs()) return failure;
    }
    std::optional<std::string> text;
    if (auto failure = db->QueryText("PRAGMA quick_check", text)) return failure;
    // A sound database answers with the single row "ok". A missing row compares unequal as well
    // and counts as damage.
    if (text != "ok") return OpenFailure{OpenStatus::Damaged, "integrity check: " + text.value_or("no result")};
    text.reset();
    if (auto failure = db->QueryText("SELECT type FROM sqlite_schema WHERE name = 'prefs' COLLATE NOCASE", text)) return failure;
    // CheckOnlyOurs lets the name `prefs` through whatever it belongs to, so a view of that name
    // is caught here.
    if (text && *text != "table") return OpenFailure{OpenStatus::Damaged, "'prefs' is a " + *text + ", not a table"};
    if (text) {
      if (auto failure = db->CheckTableShape()) return failure;
    }

    // Committed once a statement returns; synchronous=NORMAL keeps that across a killed process
    // (not across power loss).
    text.reset();
    if (auto failure = db->QueryText("PRAGMA journal_mode = WAL", text)) return failure;
    if (text != "wal") {
      Debug::LogWarning("Preferences file " + Quoted(path) + " stays in journal mode " + text.value_or("?") + ": WAL is unavailable");
    }
    if (auto failure = db->Exec("PRAGMA synchronous = NORMAL")) return failure;
    // The value column has no declared type, so SQLite stores what is bound without converting it:
    // the string "12" stays text and passes the storage check in Load.
    if (auto failure = db->Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")) {
      return failure;
    }
    if (auto failure = db->Prepare(
            "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
            db->upsert)) {
      return failure;
    }
    if (auto failure = db->Prepare("DELETE FROM prefs WHERE key = ?1", db->remove)) return failure;
    if (auto failure = db->Prepare("DELETE FROM prefs", db->removeAll)) return failure;
    if (auto failure = db->Load(path, values)) return failure;
    // The file has passed, so closing may fold the log back into it again.
    sqlite3_db_config(db->handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // On the earlier returns the local Db is destroyed instead, which closes the file before
    // PrefsStore::Open tries to move it.
    out = std::move(db);
    return std::nullopt;
  }

  // Steps a bound statement once; returns the error text on failure.
  std::optional<std::string> Run(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    std::optional<std::string> error;
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(handle);
    // A statement must be reset before it can be bound again. Clearing the bindings also drops the
    // pointers to the caller's text, which SQLite was told not to copy.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return error;
  }
};

// Defined here, where Db is a complete type, as the owning pointer needs that to destroy it.
PrefsStore::PrefsStore() = default;
PrefsStore::~PrefsStore() = default;

std::unique_ptr<PrefsStore> PrefsStore::InMemory() { return std::unique_ptr<PrefsStore>(new PrefsStore()); }

std::unique_ptr<PrefsStore> PrefsStore::OpenFile(const std::filesystem::path& path, const WallClock& now) {
  return Open(path, now, nullptr);
}

std::unique_ptr<PrefsStore> PrefsStore::OpenOwnFile(const std::filesystem::path& path, std::string& refusal,
                                                    const WallClock& now) {
  return Open(path, now, &refusal);
}

// A non-null `refusal` asks for the foreign-file checks and is the one case that can return null.
// Otherwise the caller gets a usable store, if need be one in memory.
std::unique_ptr<PrefsStore> PrefsStore::Open(const std::filesystem::path& path, const WallClock& now, std::string* refusal) {
  const auto fallBack = [&](const std::string& why) {
    Debug::LogError("Cannot use preferences file " + Quoted(path) + " (" + why +
                    "); keeping preferences in memory for this run, nothing will be saved");
    return InMemory();
  };

  std::error_code ec;
  // A bare file name has no parent, and there is then no folder to create.
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return fallBack("cannot create its folder: " + ec.message());
  }

  std::unique_ptr<PrefsStore> store(new PrefsStore());
  std::optional<OpenFailure> failure = Db::Open(path, refusal != nullptr, store->db_, store->values_);
  if (!failure) {
    store->path_ = path;
    return store;
  }
  // Comes up only when the checks were asked for, so `refusal` is not null here.
  if (failure->status == OpenStatus::Foreign) {
    *refusal = failure->reason;
    return nullptr;
  }
  if (failure->status == OpenStatus::Unusable) return fallBack(failure->reason);

  // Drops rows that a load may have read before it failed, so the fresh store starts empty.
  store->values_.clear();
  const auto when = now ? now() : std::chrono::system_clock::now();
  const std::filesystem::path aside = FreeAsideName(path, when);
  if (const std::error_code moveError = MoveAside(path, aside)) {
    return fallBack("damaged (" + failure->reason + ") and cannot be moved to " + Quoted(aside) + ": " + moveError.message());
  }
  Debug::LogError("Preferences file " + Quoted(path) + " is damaged (" + failure->reason + "); moved it to " +
                  Quoted(aside) + " and started a fresh one");

  // The old file has just been moved away, so the foreign checks are left out and this call cannot
  // report a foreign file.
  failure = Db::Open(path, false, store->db_, store->values_);
  if (failure) return fallBack("a fresh file cannot be created: " + failure->reason);
  store->path_ = path;
  return store;
}

const PrefValue* PrefsStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it != values_.end() ? &it->second : nullptr;
}

// Nothing is converted between types: a key holding the float 2.0 gives the default here, just as
// a missing key does. The other getters follow the same rule.
std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const PrefValue* v = Find(key);
  const auto* x = v != nullptr ? std::get_if<std::int32_t>(v) : nullptr;
  return x != nullptr ? *x : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  const PrefValue* v = Find(key);
  const auto* x = v != nullptr ? std::get_if<float>(v) : nullptr;
  return x != nullptr ? *x : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const PrefValue* v = Find(key);
  const auto* x = v != nullptr ? std::get_if<std::string>(v) : nullptr;
  return x != nullptr ? *x : std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// Writes the row first and moves the value into the map last, because the statement points into
// `value` until Run has finished.
void PrefsStore::Set(std::string_view key, PrefValue value) {
  if (db_) {
    sqlite3_stmt* stmt = db_->upsert;
    sqlite3_bind_text64(stmt, 1, BindableData(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int(stmt, 2, static_cast<int>(PrefTypeOf(value)));
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      sqlite3_bind_int(stmt, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      // Every finite float fits a double exactly, so it reads back unchanged. SQLite turns NaN
      // into NULL, which Load turns back.
      sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
    } else {
      const std::string& s = std::get<std::string>(value);
      sqlite3_bind_text64(stmt, 3, BindableData(s), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    // The value is still kept for this run, so the game carries on consistently.
    if (auto error = db_->Run(stmt)) {
      Debug::LogError("Could not save preference '" + std::string(key) + "' to " + Quoted(path_) + ": " + *error);
    }
  }
  // Looking up first means the key is copied into a string only when it is new.
  if (const auto it = values_.find(key); it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

bool PrefsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

// Deleting a key that is not there is no error, in the file or in the map. If the file cannot be
// changed, that is logged and the key still goes from memory.
void PrefsStore::DeleteKey(std::string_view key) {
  if (db_) {
    sqlite3_bind_text64(db_->remove, 1, BindableData(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (auto error = db_->Run(db_->remove)) {
      Debug::LogError("Could not delete preference '" + std::string(key) + "' from " + Quoted(path_) + ": " + *error);
    }
  }
  if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void PrefsStore::DeleteAll() {
  if (db_) {
    if (auto error = db_->Run(db_->removeAll)) {
      Debug::LogError("Could not delete the preferences in " + Quoted(path_) + ": " + *error);
    }
  }
  values_.clear();
}

// Returns copies in the map's sorted order, so later changes to the store do not affect the list.
std::vector<std::string> PrefsStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

std::vector<PrefEntry> PrefsStore::Entries() const {
  std::vector<PrefEntry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) entries.push_back(PrefEntry{key, value});
  return entries;
}
