/*
 * Tests PrefsStore in memory and on an SQLite file: typed reads and writes, reopening, a killed
 * process, and files that are damaged, foreign or impossible to use. PrefsFileTest gives each test
 * its own folder, a path inside it and a fixed clock, and the parameterised suites run one test
 * body over a table of cases. Two ways of opening are told apart: OpenFile moves a damaged file
 * aside and falls back to memory when it cannot use the path, while OpenOwnFile returns null and a
 * reason for a file that is not ours.
 */
#include "engine/prefs/prefs_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/debug/log.h"
#include "tests/support/temp_dir.h"

using namespace std::chrono_literals;

namespace {

// 2024-03-05 14:07:09 UTC
std::chrono::system_clock::time_point FixedNow() {
  return std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} + 14h + 7min + 9s;
}
// The moment FixedNow gives, as it appears in the name of a file moved aside; the two have to
// change together.
constexpr const char* kAsideSuffix = ".damaged-20240305-140709";

// Equality for round trips: the types must match, any NaN equals any other, and other floats are
// compared by bits, so -0 and 0 differ although == would call them equal.
bool SameValue(const PrefValue& a, const PrefValue& b) {
  if (a.index() != b.index()) return false;
  if (const auto* fa = std::get_if<float>(&a)) {
    const float fb = std::get<float>(b);
    return (std::isnan(*fa) && std::isnan(fb)) || std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(fb);
  }
  return a == b;
}

bool ErrorMentions(std::initializer_list<std::string> parts) {
  for (const LogEntry& e : Debug::Entries()) {
    if (e.level != LogLevel::Error) continue;
    // The parts have to stand in one and the same error entry, not spread over several.
    bool all = true;
    for (const std::string& part : parts) all = all && e.text.find(part) != std::string::npos;
    if (all) return true;
  }
  return false;
}

void Exec(const std::filesystem::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
  // Copied before the buffer is freed; the check comes last so that a failing statement still
  // closes the connection.
  const std::string message = error != nullptr ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

int QueryInt(const std::filesystem::path& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
  // Stays -1 when opening, preparing or stepping fails, so callers have to test the result before
  // they use it.
  int value = -1;
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK && sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    value = sqlite3_column_int(stmt, 0);
  }
  // Finalize comes before close, because sqlite3_close refuses while a statement is still open. It
  // does nothing for a null statement.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return value;
}

// Adds to the end of the full name, as SQLite does for its log: prefs.db becomes prefs.db-wal.
std::filesystem::path WithSuffix(const std::filesystem::path& p, const char* suffix) { return p.string() + suffix; }

class PrefsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    Debug::ClearEntries();
  }

  std::unique_ptr<PrefsStore> Open() { return PrefsStore::OpenFile(path_, FixedNow); }

  TempDir dir_;
  // The folder save is not created here, so opening a store has to make it. Tests that put their
  // own file at this path create the folder first.
  std::filesystem::path path_ = dir_.path() / "save" / "prefs.db";
};

// ---- behaviour shared by both backings ----

struct Backing {
  const char* name;
  bool file;
};

class PrefsStoreBackingTest : public PrefsFileTest, public testing::WithParamInterface<Backing> {
 protected:
  void SetUp() override {
    PrefsFileTest::SetUp();
    store_ = GetParam().file ? Open() : PrefsStore::InMemory();
    ASSERT_EQ(store_->inMemory(), !GetParam().file);
  }

  // The file store is reopened so each check also covers what was written.
  PrefsStore& Reopened() {
    // In memory there is nothing to reopen, so the same store comes back. For a file, a reference
    // from an earlier call is dead after the next one.
    if (GetParam().file) {
      store_.reset();
      store_ = Open();
    }
    return *store_;
  }

  std::unique_ptr<PrefsStore> store_;
};

TEST_P(PrefsStoreBackingTest, MissingKeysGiveTheDefault) {
  PrefsStore& s = *store_;
  EXPECT_FALSE(s.HasKey("coins"));
  EXPECT_EQ(s.GetInt("coins"), 0);
  EXPECT_EQ(s.GetInt("coins", 7), 7);
  EXPECT_EQ(s.GetFloat("volume"), 0.0f);
  EXPECT_EQ(s.GetFloat("volume", 0.8f), 0.8f);
  EXPECT_EQ(s.GetString("name"), "");
  EXPECT_EQ(s.GetString("name", "Tom"), "Tom");
  EXPECT_TRUE(s.Entries().empty());
}

TEST_P(PrefsStoreBackingTest, EachKeyHoldsOneTypeAndOtherTypesReadAsMissing) {
  store_->SetInt("k", 5);
  // The later Set replaces both value and type. Reading with another type gives the default and
  // converts nothing.
  store_->SetFloat("k", 2.5f);
  store_->SetString("s", "text");
  store_->SetInt("s", 9);
  store_->SetFloat("f", 1.5f);
  store_->SetString("f", "now a string");

  PrefsStore& s = Reopened();
  EXPECT_EQ(s.GetFloat("k", -1.0f), 2.5f);
  EXPECT_EQ(s.GetInt("k", -1), -1);
  EXPECT_EQ(s.GetString("k", "none"), "none");
  EXPECT_EQ(s.GetInt("s", -1), 9);
  EXPECT_EQ(s.GetString("s", "none"), "none");
  EXPECT_EQ(s.GetFloat("s", -1.0f), -1.0f);
  EXPECT_EQ(s.GetString("f"), "now a string");
  EXPECT_EQ(s.GetFloat("f", -1.0f), -1.0f);

  const std::vector<PrefEntry> entries = s.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(PrefTypeOf(entries[0].value), PrefType::String);  // "f"
  EXPECT_EQ(PrefTypeOf(entries[1].value), PrefType::Float);   // "k"
  EXPECT_EQ(PrefTypeOf(entries[2].value), PrefType::Int);     // "s"
}

TEST_P(PrefsStoreBackingTest, DeleteKeyAndDeleteAll) {
  store_->SetInt("a", 1);
  store_->SetFloat("b", 2.0f);
  store_->SetString("c", "3");
  store_->DeleteKey("b");
  store_->DeleteKey("never-set");

  PrefsStore& s = Reopened();
  EXPECT_EQ(s.Keys(), (std::vector<std::string>{"a", "c"}));
  EXPECT_FALSE(s.HasKey("b"));
  EXPECT_EQ(s.GetFloat("b", -1.0f), -1.0f);

  s.DeleteAll();
  // From here s may refer to a closed store, so the test goes through Reopened.
  EXPECT_TRUE(Reopened().Keys().empty());
  Reopened().SetInt("a", 2);
  EXPECT_EQ(Reopened().GetInt("a"), 2);
}

TEST_P(PrefsStoreBackingTest, EntriesAreSortedByKeyBytes) {
  for (const char* key : {"b", "a", "B", "ab", "", "\xc3\xa9", "a.b"}) store_->SetInt(key, 1);
  // Order by unsigned bytes: capital B (0x42) before a (0x61), the dot (0x2e) before b, so a.b
  // precedes ab, and 0xc3 after all ASCII. The empty key is valid and comes first.
  const std::vector<std::string> expected{"", "B", "a", "a.b", "ab", "b", "\xc3\xa9"};
  EXPECT_EQ(Reopened().Keys(), expected);
  std::vector<std::string> entryKeys;
  for (const PrefEntry& e : store_->Entries()) entryKeys.push_back(e.key);
  EXPECT_EQ(entryKeys, expected);
}

void PrintTo(const Backing& b, std::ostream* os) { *os << b.name; }

INSTANTIATE_TEST_SUITE_P(Backings, PrefsStoreBackingTest, testing::Values(Backing{"InMemory", false}, Backing{"File", true}),
                         [](const testing::TestParamInfo<Backing>& info) { return std::string(info.param.name); });

// ---- persistence ----

TEST_F(PrefsFileTest, ValuesOfEveryTypeSurviveReopening) {
  // Far larger than a database page, so the value has to be spread over many.
  const std::string big(200000, 'x');
  // The strings with a NUL inside are built with an explicit length, since a plain literal would
  // end at the NUL. A key and a value of this kind must both keep their full length.
  const std::vector<PrefEntry> values{
      {"int.max", std::numeric_limits<std::int32_t>::max()},
      {"int.min", std::numeric_limits<std::int32_t>::min()},
      {"int.neg", -1},
      {"int.zero", 0},
      {"float.denorm", std::numeric_limits<float>::denorm_min()},
      {"float.half", 0.5f},
      {"float.inf", std::numeric_limits<float>::infinity()},
      {"float.lowest", std::numeric_limits<float>::lowest()},
      {"float.max", std::numeric_limits<float>::max()},
      {"float.nan", std::numeric_limits<float>::quiet_NaN()},
      {"float.neg.inf", -std::numeric_limits<float>::infinity()},
      {"float.neg.zero", -0.0f},
      {"float.third", 1.0f / 3.0f},
      {"str.big", big},
      {"str.empty", std::string()},
      {"str.nul", std::string("a\0b", 3)},
      {"str.utf8", std::string("Mi\xc3\xa9ou \xf0\x9f\x90\xb1")},
      {std::string("key\0with nul", 12), 3},
      {"key with spaces and 'quotes'", std::string("it's")},
  };
  {
    // The inner block closes this store, so the values below come from the file.
    auto store = Open();
    ASSERT_FALSE(store->inMemory());
    EXPECT_EQ(store->path(), path_);
    for (const PrefEntry& e : values) {
      if (const auto* i = std::get_if<std::int32_t>(&e.value)) store->SetInt(e.key, *i);
      if (const auto* f = std::get_if<float>(&e.value)) store->SetFloat(e.key, *f);
      if (const auto* s = std::get_if<std::string>(&e.value)) store->SetString(e.key, *s);
    }
  }
  auto store = Open();
  std::vector<PrefEntry> expected = values;
  std::sort(expected.begin(), expected.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
  const std::vector<PrefEntry> got = store->Entries();
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].key, expected[i].key);
    EXPECT_TRUE(SameValue(got[i].value, expected[i].value)) << "key " << expected[i].key;
  }
  EXPECT_EQ(store->GetString("str.big"), big);
  // Since -0 == 0, the sign needs a check of its own.
  EXPECT_TRUE(std::signbit(store->GetFloat("float.neg.zero", 1.0f)));
  EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);
  EXPECT_EQ(Debug::Count(LogLevel::Warning), 0u);
}

TEST_F(PrefsFileTest, AKilledProcessLosesNothingItSet) {
  {
    // This store is closed before the fork: SQLite connections must not be carried into a child
    // process.
    auto store = Open();
    store->SetInt("old", 1);
    store->SetString("name", "Tom");
  }
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    auto store = Open();
    store->SetInt("coins", 1234);
    store->SetFloat("volume", 0.25f);
    store->SetString("name", "Felix");
    store->DeleteKey("old");
    const char ok = store->inMemory() ? '0' : '1';
    if (write(ready[1], &ok, 1) != 1) _exit(1);
    // The child waits here to be killed. Returning would run the rest of the tests a second time
    // and close the store in order, which a killed process does not do.
    for (;;) pause();
  }
  // With the parent's write end closed, read returns 0 if the child dies early; otherwise it would
  // block for ever.
  close(ready[1]);
  char ok = 0;
  const ssize_t n = read(ready[0], &ok, 1);
  close(ready[0]);
  // Kill and wait come before the checks on n and ok, because a failed ASSERT returns at once and
  // would leave the child waiting.
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_EQ(n, 1) << "the child died before it signalled";
  ASSERT_EQ(ok, '1') << "the child could not open the file";
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  // The writes were not checkpointed, so this is the log a crash leaves behind.
  EXPECT_GT(std::filesystem::file_size(WithSuffix(path_, "-wal")), 0u);

  auto store = Open();
  EXPECT_EQ(store->GetInt("coins"), 1234);
  EXPECT_EQ(store->GetFloat("volume"), 0.25f);
  EXPECT_EQ(store->GetString("name"), "Felix");
  EXPECT_FALSE(store->HasKey("old"));
  EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);
}

TEST_F(PrefsFileTest, RowsThatDoNotMatchTheirTypeAreSkippedAndLeftInTheFile) {
  Open()->SetInt("good", 1);
  Exec(path_,
       "INSERT INTO prefs VALUES ('int.text', 1, 'abc'), ('int.big', 1, 5000000000), ('float.huge', 2, 1e300),"
       " ('float.int', 2, 3), ('kind.9', 9, 1), ('str.blob', 3, x'616263')");
  auto store = Open();
  EXPECT_FALSE(store->inMemory());
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"float.int", "good", "str.blob"}));
  EXPECT_EQ(store->GetFloat("float.int"), 3.0f);
  EXPECT_EQ(store->GetString("str.blob"), "abc");
  // The four are text in an int row, 5000000000 above the int32 limit of 2147483647, 1e300 above
  // the float limit, and the unknown type 9. A whole number in a float row and a blob in a string
  // row are accepted: x'616263' reads as abc.
  EXPECT_EQ(Debug::Count(LogLevel::Warning), 4u);
  EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);
  // A later Set takes the key over.
  store->SetInt("int.text", 2);
  EXPECT_EQ(Open()->GetInt("int.text"), 2);
}

// ---- damaged files ----

struct Damage {
  const char* name;
  // Writes the damaged file at the path.
  void (*make)(const std::filesystem::path& path);
  // A database of ours (SQLite header, at most a `prefs` table) whose contents are damaged, as opposed to a
  // file of something else.
  bool ours = true;
};

// The 300 rows of over 100 bytes fill several pages, so the cuts and overwrites below hit real
// data. Closing the store on return folds its log into the main file, where ReadBytes can see it.
void MakeFullStore(const std::filesystem::path& path) {
  auto store = PrefsStore::OpenFile(path);
  for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
}

const Damage kDamages[] = {
    {"GarbageBytes", [](const std::filesystem::path& p) { WriteBytes(p, std::string("\x01\x02garbage\xff\x00 not a database", 26)); }, false},
    {"TextFile", [](const std::filesystem::path& p) { WriteBytes(p, std::string(5000, 'z')); }, false},
    {"HeaderOnly", [](const std::filesystem::path& p) { WriteBytes(p, std::string("SQLite format 3\0\x10\x00", 18)); }},
    {"TruncatedToPart", [](const std::filesystem::path& p) {
       MakeFullStore(p);
       WriteBytes(p, ReadBytes(p).substr(0, 3000));
     }},
    {"TruncatedToPages", [](const std::filesystem::path& p) {
       MakeFullStore(p);
       const std::string bytes = ReadBytes(p);
       // Rounds half the size down to whole pages: 50000 bytes give 25000, then 6 pages, 24576
       // bytes. The file ends on a page border and looks regular but lacks its tail.
       WriteBytes(p, bytes.substr(0, bytes.size() / 2 / 4096 * 4096));
     }},
    {"PagesOverwritten", [](const std::filesystem::path& p) {
       MakeFullStore(p);
       std::string bytes = ReadBytes(p);
       // Starts at 4096, leaving the first page with header and schema whole, and then hits one
       // byte in 97.
       for (std::size_t i = 4096; i < bytes.size(); i += 97) bytes[i] = '\x5a';
       WriteBytes(p, bytes);
     }},
    // The table survives but its key index does not; a table scan alone would not notice.
    {"IndexPageOverwritten", [](const std::filesystem::path& p) {
       MakeFullStore(p);
       const int root = QueryInt(p, "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'");
       const int pageSize = QueryInt(p, "PRAGMA page_size");
       // QueryInt gives -1 on failure, and page 1 holds the file header, so a usable root is above
       // 1.
       ASSERT_GT(root, 1);
       std::string bytes = ReadBytes(p);
       ASSERT_GE(bytes.size(), static_cast<std::size_t>(root * pageSize));
       // Pages count from 1, so page n starts at (n - 1) * pageSize; for root 3 and 4096-byte
       // pages that is byte 8192.
       std::fill_n(bytes.begin() + (root - 1) * pageSize, pageSize, '\x5a');
       WriteBytes(p, bytes);
     }},
    {"ForeignPrefsTable", [](const std::filesystem::path& p) { Exec(p, "CREATE TABLE prefs (name TEXT, score INTEGER); INSERT INTO prefs VALUES ('a', 1)"); }},
    {"PrefsIsAView", [](const std::filesystem::path& p) { Exec(p, "CREATE TABLE t (x); CREATE VIEW prefs AS SELECT x FROM t"); }, false},
    // What a crashed writer leaves: the foreign table exists only in the log.
    {"ForeignPrefsTableInTheLog", [](const std::filesystem::path& p) {
       sqlite3* db = nullptr;
       ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
       int on = 1;
       // Closing the last connection normally copies the log into the database and deletes it.
       // These two settings keep the log file and its contents.
       sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &on);
       sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
       // EXPECT rather than ASSERT, so the connection is closed below even after a failure.
       EXPECT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = WAL; CREATE TABLE prefs (name TEXT, score INTEGER);"
                                  " INSERT INTO prefs VALUES ('a', 1)", nullptr, nullptr, nullptr), SQLITE_OK);
       sqlite3_close(db);
       ASSERT_GT(std::filesystem::file_size(WithSuffix(p, "-wal")), 0u);
     }},
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class PrefsDamageTest : public PrefsFileTest, public testing::WithParamInterface<Damage> {};

TEST_P(PrefsDamageTest, IsMovedAsideIntactAndAFreshStoreTakesItsPlace) {
  std::filesystem::create_directories(path_.parent_path());
  GetParam().make(path_);
  const std::string damagedBytes = ReadBytes(path_);
  // Taken before opening, since the log has to move aside unchanged together with its file.
  const std::string logBytes = ReadBytes(WithSuffix(path_, "-wal"));
  ASSERT_FALSE(damagedBytes.empty());
  Debug::ClearEntries();

  auto store = Open();
  const std::filesystem::path aside = WithSuffix(path_, kAsideSuffix);
  ASSERT_TRUE(std::filesystem::exists(aside));
  EXPECT_EQ(ReadBytes(aside), damagedBytes);
  EXPECT_EQ(ReadBytes(WithSuffix(aside, "-wal")), logBytes);
  // The quote after the path matters: the aside name starts with the same text, so without it that
  // name alone would satisfy this part.
  EXPECT_TRUE(ErrorMentions({path_.string() + "'", aside.string(), "damaged"})) << (Debug::Entries().empty() ? "" : Debug::Entries().back().text);
  EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);

  ASSERT_FALSE(store->inMemory());
  EXPECT_TRUE(store->Keys().empty());
  store->SetInt("coins", 3);
  // Reopening shows that the fresh store really is on disk: the value is there and no further
  // error is logged.
  store.reset();
  Debug::ClearEntries();
  store = Open();
  EXPECT_EQ(store->GetInt("coins"), 3);
  EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);
  EXPECT_EQ(ReadBytes(aside), damagedBytes);
}

// A path a user named: a database of ours is moved aside as above, anything else is refused untouched.
TEST_P(PrefsDamageTest, OpenedAsAUserNamedFileIsMovedAsideOnlyWhenItIsOurs) {
  std::filesystem::create_directories(path_.parent_path());
  GetParam().make(path_);
  const std::string damagedBytes = ReadBytes(path_);
  Debug::ClearEntries();

  std::string refusal;
  auto store = PrefsStore::OpenOwnFile(path_, refusal, FixedNow);
  const std::filesystem::path aside = WithSuffix(path_, kAsideSuffix);
  if (GetParam().ours) {
    ASSERT_NE(store, nullptr) << refusal;
    EXPECT_FALSE(store->inMemory());
    EXPECT_EQ(ReadBytes(aside), damagedBytes);
    EXPECT_TRUE(ErrorMentions({aside.string(), "damaged"}));
  } else {
    EXPECT_EQ(store, nullptr);
    EXPECT_FALSE(refusal.empty());
    EXPECT_FALSE(std::filesystem::exists(aside));
    EXPECT_EQ(ReadBytes(path_), damagedBytes);
    // A refusal goes back to the caller as text and is not logged as an error.
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrefsDamageTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(PrefsFileTest, ADamagedFileNeverReplacesAnEarlierOneMovedAside) {
  std::filesystem::create_directories(path_.parent_path());
  const std::filesystem::path first = WithSuffix(path_, kAsideSuffix);
  // The fixed clock gives each damaged file the same aside name, and this one already has it. The
  // next two get -1 and -2 added.
  WriteBytes(first, "first");
  WriteBytes(path_, "second");
  WriteBytes(WithSuffix(path_, "-wal"), "its log");
  Open();
  const std::filesystem::path second = WithSuffix(first, "-1");
  EXPECT_EQ(ReadBytes(first), "first");
  EXPECT_EQ(ReadBytes(second), "second");
  // The log moves with its file, so it cannot be replayed into the fresh one.
  EXPECT_EQ(ReadBytes(WithSuffix(second, "-wal")), "its log");
  EXPECT_TRUE(ErrorMentions({second.string()}));

  WriteBytes(path_, "third");
  Open();
  EXPECT_EQ(ReadBytes(WithSuffix(first, "-2")), "third");
}

// Files that look odd but hold nothing of ours to lose are used as they are.
TEST_F(PrefsFileTest, AnEmptyFileOrAForeignDatabaseWithoutOurTableIsUsed) {
  std::filesystem::create_directories(path_.parent_path());
  // SQLite treats a file of zero bytes as a new, empty database.
  WriteBytes(path_, "");
  Open()->SetInt("a", 1);
  EXPECT_EQ(Open()->GetInt("a"), 1);

  const std::filesystem::path other = dir_.path() / "other.db";
  Exec(other, "CREATE TABLE scores (name TEXT, score INTEGER); INSERT INTO scores VALUES ('tom', 7)");
  PrefsStore::OpenFile(other, FixedNow)->SetString("b", "x");
  EXPECT_EQ(PrefsStore::OpenFile(other, FixedNow)->GetString("b"), "x");
  Exec(other, "INSERT INTO scores SELECT name, score + 1 FROM scores");  // the foreign table is still intact
  EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);
  // The two are the folder save and other.db, so neither a log nor an aside copy is left beside
  // them.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), std::filesystem::directory_iterator()), 2);
}

// ---- files a user named that belong to something else ----

struct ForeignFile {
  const char* name;
  void (*make)(const std::filesystem::path& path);
  // Text the refusal must contain: the kind of file, or the name of the table or view that gives
  // it away.
  const char* reason;
};

const ForeignFile kForeignFiles[] = {
    {"Readme", [](const std::filesystem::path& p) { WriteBytes(p, "# cathome\n\nA virtual-pet game.\n"); }, "not an SQLite database"},
    {"ShorterThanTheHeader", [](const std::filesystem::path& p) { WriteBytes(p, "SQLite"); }, "not an SQLite database"},
    {"AFolder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); }, "not a regular file"},
    {"AnotherAppsDatabase", [](const std::filesystem::path& p) {
       Exec(p, "CREATE TABLE scores (name TEXT, score INTEGER); INSERT INTO scores VALUES ('tom', 7)");
     }, "'scores'"},
    // A database in WAL mode gets a log and an index beside it once opened normally.
    {"AnotherAppsDatabaseInWalMode", [](const std::filesystem::path& p) {
       Exec(p, "PRAGMA journal_mode = WAL; CREATE TABLE scores (name TEXT, score INTEGER)");
     }, "'scores'"},
    {"OurTableBesideAnother", [](const std::filesystem::path& p) {
       // The prefs table has the key, type and value columns of ours; it is the second table that
       // gets the file refused.
       Exec(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
               " INSERT INTO prefs VALUES ('Coin', 1, 5); CREATE TABLE notes (t TEXT)");
     }, "'notes'"},
    {"OurTableAndAView", [](const std::filesystem::path& p) {
       Exec(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
               " CREATE VIEW coins AS SELECT value FROM prefs");
     }, "'coins'"},
};

void PrintTo(const ForeignFile& f, std::ostream* os) { *os << f.name; }

std::vector<std::string> FolderListing(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  // Directory order is unspecified, so sorting makes two listings comparable.
  std::sort(names.begin(), names.end());
  return names;
}

class PrefsForeignFileTest : public PrefsFileTest, public testing::WithParamInterface<ForeignFile> {};

TEST_P(PrefsForeignFileTest, IsRefusedAndLeftByteForByteAsItWas) {
  std::filesystem::create_directories(path_.parent_path());
  GetParam().make(path_);
  // A folder has no bytes to compare, so its first entry's name stands for it. This needs at least
  // one entry, which AFolder provides.
  const auto contents = [&] { return std::filesystem::is_regular_file(path_) ? ReadBytes(path_) : FolderListing(path_)[0]; };
  const std::string bytes = contents();
  const std::vector<std::string> listing = FolderListing(path_.parent_path());
  Debug::ClearEntries();

  std::string refusal;
  EXPECT_EQ(PrefsStore::OpenOwnFile(path_, refusal, FixedNow), nullptr);
  EXPECT_NE(refusal.find(GetParam().reason), std::string::npos) << refusal;
  EXPECT_EQ(contents(), bytes);
  // Reading a database in WAL mode can create side files, so the listing is compared as well as
  // the bytes.
  EXPECT_EQ(FolderListing(path_.parent_path()), listing) << "no journal, log or aside copy is left";
  EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrefsForeignFileTest, testing::ValuesIn(kForeignFiles),
                         [](const testing::TestParamInfo<ForeignFile>& info) { return std::string(info.param.name); });

TEST_F(PrefsFileTest, AUserNamedFileThatIsOursOrNewIsUsed) {
  std::string refusal;
  // A path with no file yet counts as ours and is created.
  auto store = PrefsStore::OpenOwnFile(path_, refusal, FixedNow);  // no file yet
  ASSERT_NE(store, nullptr) << refusal;
  store->SetInt("a", 1);
  store.reset();
  store = PrefsStore::OpenOwnFile(path_, refusal, FixedNow);
  ASSERT_NE(store, nullptr) << refusal;
  EXPECT_EQ(store->GetInt("a"), 1);

  const std::filesystem::path empty = dir_.path() / "empty.db";
  WriteBytes(empty, "");
  store = PrefsStore::OpenOwnFile(empty, refusal, FixedNow);
  ASSERT_NE(store, nullptr) << refusal;
  EXPECT_FALSE(store->inMemory());
  EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);
}

// ---- no usable location ----

TEST_F(PrefsFileTest, FallsBackToMemoryWhenTheFolderCannotBeCreated) {
  // A plain file occupies the folder's name, so the folder cannot be made. The store must leave
  // that file alone and still work in memory.
  WriteBytes(dir_.path() / "save", "a file where the folder should be");
  auto store = Open();
  EXPECT_TRUE(store->inMemory());
  EXPECT_TRUE(store->path().empty());
  EXPECT_TRUE(ErrorMentions({path_.string(), "in memory"}));
  store->SetInt("coins", 5);
  EXPECT_EQ(store->GetInt("coins"), 5);
  EXPECT_EQ(ReadBytes(dir_.path() / "save"), "a file where the folder should be");
}

TEST_F(PrefsFileTest, FallsBackToMemoryWhenThePathIsAFolder) {
  std::filesystem::create_directories(path_ / "inside");
  auto store = Open();
  EXPECT_TRUE(store->inMemory());
  EXPECT_TRUE(ErrorMentions({path_.string(), "in memory"}));
  EXPECT_TRUE(std::filesystem::is_directory(path_ / "inside"));
}

class PrefsReadOnlyFolderTest : public PrefsFileTest {
 protected:
  void SetUp() override {
    PrefsFileTest::SetUp();
    // Skipping in SetUp also keeps the test body from running.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    std::filesystem::create_directories(path_.parent_path());
  }
  // Mode 0500 allows reading and entering but not writing, and creating or renaming an entry needs
  // write access to the folder. Kept out of SetUp so that a test can put its file in first.
  void LockFolder() { ASSERT_EQ(chmod(path_.parent_path().c_str(), 0500), 0); }
};

TEST_F(PrefsReadOnlyFolderTest, NoFileFallsBackToMemory) {
  LockFolder();
  auto store = Open();
  EXPECT_TRUE(store->inMemory());
  EXPECT_TRUE(ErrorMentions({path_.string(), "in memory"}));
  store->SetString("name", "Tom");
  EXPECT_EQ(store->GetString("name"), "Tom");
}

TEST_F(PrefsReadOnlyFolderTest, ADamagedFileThatCannotBeMovedStaysWhereItIs) {
  WriteBytes(path_, "garbage bytes");
  LockFolder();
  // The rename fails, so the file must stay under its own name while the store works in memory.
  auto store = Open();
  EXPECT_TRUE(store->inMemory());
  EXPECT_TRUE(ErrorMentions({path_.string(), "damaged", "in memory"}));
  EXPECT_EQ(ReadBytes(path_), "garbage bytes");
  EXPECT_FALSE(std::filesystem::exists(WithSuffix(path_, kAsideSuffix)));
}

}  // namespace
