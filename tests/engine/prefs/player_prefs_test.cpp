#include "engine/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include "engine/debug/log.h"
#include "tests/support/temp_dir.h"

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
  const PrefsStore* given = store.get();
  PlayerPrefs::Use(std::move(store));
  EXPECT_EQ(&PlayerPrefs::Store(), given);
  PlayerPrefs::SetInt("coins", 10);
  PlayerPrefs::SetString("name", "Tom");
  EXPECT_EQ(PrefsStore::OpenFile(path)->GetInt("coins"), 10);

  // Swapping the store closes the old one; a fresh in-memory store starts empty.
  PlayerPrefs::Use(nullptr);
  EXPECT_TRUE(PlayerPrefs::Store().inMemory());
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
  EXPECT_EQ(PrefsStore::OpenFile(path)->GetString("name"), "Tom");
}

}  // namespace
