/*
 * Feeds ads settings text to the parser, first as strings and then as files under a chosen content
 * root, and compares the resulting fields and the log. The log matters as much as the fields,
 * since a bad line is reported there while parsing goes on. Loops clear the log before each case,
 * because entries would otherwise carry over from the case before.
 */
#include "screens/ads_config.h"

#include "engine/debug/log.h"
#include "engine/resources/resources.h"
#include "tests/support/headless_test.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <string>

namespace {

class AdsConfigTest : public HeadlessTest {};

// The last line has no newline and the first two end in \r\n, so neither a missing end nor a stray
// \r may reach a value. In "video_game_id=g=3" the value keeps its second '=' and becomes "g=3".
TEST_F(AdsConfigTest, ReadsKeyValueLinesWithCommentsBlanksAndSpaces) {
  const AdsConfig c = AdsConfig::Parse(
      "# units\r\n"
      "banner_unit_id = b-1\r\n"
      "\n"
      "; the rest\n"
      "  interstitial_unit_id=i-2  \n"
      "video_game_id=g=3\n"  // only the first '=' splits
      "analytics_ios_key=\t k-ios\n"
      "analytics_android_key=k-android");
  EXPECT_EQ(c.bannerUnitId, "b-1");
  EXPECT_EQ(c.interstitialUnitId, "i-2");
  EXPECT_EQ(c.videoGameId, "g=3");
  EXPECT_EQ(c.analyticsIosKey, "k-ios");
  EXPECT_EQ(c.analyticsAndroidKey, "k-android");
  EXPECT_TRUE(Debug::Entries().empty());
}

struct BadLine {
  const char* text;
  LogLevel level;
  const char* logged;
};

TEST_F(AdsConfigTest, BadLinesAreReportedByNumberWithoutTheirValues) {
  const BadLine cases[] = {
      {"banner_unit_id=b\nsecret-without-key\n", LogLevel::Error, "Ads config: line 2 is not key=value"},
      {"=secret\n", LogLevel::Error, "Ads config: line 1 is not key=value"},
      {"\n\nbanner_unit=secret\n", LogLevel::Warning, "Ads config: unknown key \"banner_unit\" on line 3"},
      {"banner_unit_id=a\nbanner_unit_id=secret\n", LogLevel::Warning, "Ads config: banner_unit_id is set again on line 2"},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.text);
    Debug::ClearEntries();
    AdsConfig::Parse(c.text);
    EXPECT_TRUE(Logged(c.level, c.logged));
    for (const LogEntry& e : Debug::Entries()) EXPECT_EQ(e.text.find("secret"), std::string::npos);
  }
}

TEST_F(AdsConfigTest, ALaterLineWinsAndTheOthersAreKept) {
  const AdsConfig c = AdsConfig::Parse("banner_unit_id=a\nnonsense\nbanner_unit_id=b\nvideo_game_id=g\n");
  EXPECT_EQ(c.bannerUnitId, "b");
  EXPECT_EQ(c.videoGameId, "g");
}

// The mark is a literal of its own because a hex escape takes in each hex digit that follows, and
// the 'b' and 'a' of "banner" are hex digits.
TEST_F(AdsConfigTest, AByteOrderMarkAtTheStartIsNotPartOfTheFirstKey) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"a mark before the first key", "\xEF\xBB\xBF" "banner_unit_id=b-1\nvideo_game_id=g-2\n"},
      {"a mark before a comment", "\xEF\xBB\xBF" "# units\r\nbanner_unit_id=b-1\r\nvideo_game_id=g-2\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Debug::ClearEntries();
    const AdsConfig config = AdsConfig::Parse(c.text);
    EXPECT_EQ(config.bannerUnitId, "b-1");
    EXPECT_EQ(config.videoGameId, "g-2");
    EXPECT_TRUE(Debug::Entries().empty());
  }
  // Only at the start: a mark further on belongs to its line.
  AdsConfig::Parse("video_game_id=g\n\xEF\xBB\xBF" "banner_unit_id=b\n");
  EXPECT_TRUE(Logged(LogLevel::Warning, "Ads config: unknown key \"\xEF\xBB\xBF" "banner_unit_id\" on line 2"));
}

TEST_F(AdsConfigTest, ASettingsFileSavedWithAByteOrderMarkKeepsItsFirstKey) {
  TempDir root;
  std::filesystem::create_directories(root.path() / "resources" / "config");
  WriteBytes(root.path() / "resources" / "config" / "ads.ini",
             "\xEF\xBB\xBF" "banner_unit_id=b-1\r\ninterstitial_unit_id=i-2\r\nvideo_game_id=g-3\r\n");
  Resources::SetContentRoot(root.path());
  const AdsConfig c = AdsConfig::Load();
  // The root is reset before the checks, so the temporary folder is no longer in use when it is
  // deleted and later tests load from the default place again.
  Resources::SetContentRoot({});
  EXPECT_EQ(c.bannerUnitId, "b-1");
  EXPECT_EQ(c.interstitialUnitId, "i-2");
  EXPECT_EQ(c.videoGameId, "g-3");
  EXPECT_TRUE(Debug::Entries().empty());
}

TEST_F(AdsConfigTest, AMissingFileLogsAnErrorAndGivesNothing) {
  TempDir empty;
  Resources::SetContentRoot(empty.path());
  const AdsConfig c = AdsConfig::Load();
  Resources::SetContentRoot({});
  EXPECT_TRUE(Logged(LogLevel::Error, "Ads config: config/ads.ini is missing; no ads are requested"));
  EXPECT_TRUE(c.bannerUnitId.empty());
  EXPECT_TRUE(c.interstitialUnitId.empty());
  EXPECT_TRUE(c.videoGameId.empty());
}

// No root is set here, so the default one is read. The empty log also rules out misspelt and
// repeated keys.
TEST_F(AdsConfigTest, TheShippedFileSetsEveryKey) {
  const AdsConfig c = AdsConfig::Load();
  EXPECT_FALSE(c.bannerUnitId.empty());
  EXPECT_FALSE(c.interstitialUnitId.empty());
  EXPECT_FALSE(c.videoGameId.empty());
  EXPECT_FALSE(c.analyticsIosKey.empty());
  EXPECT_FALSE(c.analyticsAndroidKey.empty());
  EXPECT_TRUE(Debug::Entries().empty());
}

}  // namespace
