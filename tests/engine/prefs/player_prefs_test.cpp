/*
 * Exercises the static PlayerPrefs calls, which pass through to one PrefsStore for the whole
 * process. Use replaces that store: a file-backed one is handed over with its ownership, and null
 * brings in an empty in-memory store. Tests swap stores to close the file, and TearDown does the
 * same so that no test leaves its store to the next.
 */
#include "engine/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include "engine/debug/log.h"
#include "tests/support/sqlite_exec.h"
#include "tests/support/temp_dir.h"

#include <limits>

namespace {

class PlayerPrefsTest : public testing::Test {
 protected:
  void TearDown() override { PlayerPrefs::Use(nullptr); }
};

TEST_F(PlayerPrefsTest, WorksInMemoryBeforeAnyStoreIsSet) {
  PlayerPrefs::Use(nullptr);
  EXPECT_TRUE(PlayerPrefs::Store().inMemory());
  PlayerPrefs::SetInt("sound", 1);
  PlayerPrefs::SetFloat("volume", 0.5f);
  PlayerPrefs::SetString("name", "Tom");
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt("sound"), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Tom");
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 4), 4);
  PlayerPrefs::DeleteKey("sound");
  EXPECT_FALSE(PlayerPrefs::HasKey("sound"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST_F(PlayerPrefsTest, WritesThroughTheStoreItWasGiven) {
  TempDir dir;
  const std::filesystem::path path = dir.path() / "prefs.db";
  auto store = PrefsStore::OpenFile(path);
  // Taken before the move, for comparing addresses; the pointer does not own the store.
  const PrefsStore* given = store.get();
  PlayerPrefs::Use(std::move(store));
  EXPECT_EQ(&PlayerPrefs::Store(), given);
  PlayerPrefs::SetInt("coins", 10);
  PlayerPrefs::SetString("name", "Tom");
  // A second store on the same file already sees the value, with no Save and the first store still
  // open.
  EXPECT_EQ(PrefsStore::OpenFile(path)->GetInt("coins"), 10);

  // Swapping the store closes the old one; a fresh in-memory store starts empty.
  PlayerPrefs::Use(nullptr);
  EXPECT_TRUE(PlayerPrefs::Store().inMemory());
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
  EXPECT_EQ(PrefsStore::OpenFile(path)->GetString("name"), "Tom");
}

TEST_F(PlayerPrefsTest, AFloatThatIsNotAFiniteNumberReadsAsTheDefault) {
  TempDir dir;
  const std::filesystem::path path = dir.path() / "prefs.db";
  PlayerPrefs::Use(PrefsStore::OpenFile(path));
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* key;
    float set;
    const char* damage;  // the stored value afterwards, as SQL; null keeps what was set
  } cases[] = {
      {"nan", std::numeric_limits<float>::quiet_NaN(), nullptr},
      {"inf", inf, nullptr},
      {"minus.inf", -inf, nullptr},
      {"null", 1.0f, "NULL"},
      {"text", 1.0f, "'12.5'"},
      {"huge", 1.0f, "1e39"},
      {"sql.inf", 1.0f, "1e999"},
      {"sql.minus.inf", 1.0f, "-1e999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    PlayerPrefs::SetFloat(c.key, c.set);
    // A damaged case was set to 1 and reads that until its row is edited; the others were set to a
    // non-finite value and read as 7.5 at once.
    EXPECT_EQ(PlayerPrefs::GetFloat(c.key, 7.5f), c.damage ? c.set : 7.5f) << "in this run";
  }
  PlayerPrefs::SetFloat("finite", -3.25f);
  PlayerPrefs::Use(nullptr);
  for (const auto& c : cases) {
    if (c.damage) {
      // 1e39 fits SQLite's 8-byte real but not a float, whose largest value is about 3.4e38, while
      // 1e999 is already infinite there. '12.5' stays text and is not turned into a number.
      ASSERT_EQ(ExecSql(path, std::string("UPDATE prefs SET value = ") + c.damage + " WHERE key = '" + c.key + "'"), "");
    }
  }

  PlayerPrefs::Use(PrefsStore::OpenFile(path));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(PlayerPrefs::GetFloat(c.key, 7.5f), 7.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat(c.key), 0.0f);
  }
  EXPECT_EQ(PlayerPrefs::GetFloat("finite", 7.5f), -3.25f);
}

}  // namespace
