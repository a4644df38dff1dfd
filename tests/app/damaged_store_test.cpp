#include "tests/app/run_cathome.h"
#include "tests/support/sqlite_exec.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A preferences file written by one launch, damaged by another program, then read by the next
// launch: every damaged value comes back as the game's own, and the home start pays nothing for it.
TEST(DamagedStore, ValuesTheStoreCannotGiveReadAsTheDecidedOnesAndPayNothing) {
  TempFolder dir;
  const std::string prefs = dir.path("p.sqlite");
  const CathomeRun first = RunCathome(
      {"--prefs", prefs, "--clock", "2026-03-03T10:00:00", "--script", "-", "--quiet"},
      "set-pref CatABPetIsBuy int 1\nset-pref CatACPetIsBuy int 1\nwait 7\n");
  ASSERT_EQ(first.status, 0) << first.err;

  const struct {
    const char* key;
    const char* damage;  // SQL for the stored value
    const char* read;    // as --dump-prefs prints it after the next launch; null: not rewritten
  } cases[] = {
      {"CurrentExp", "NULL", nullptr},  // SQLite keeps a NaN as NULL; read as 0 (the status line)
      {"CatAADataEat", "-50", "float\t0"},
      {"CatAADataDefult", "150", "float\t100"},
      {"CatAADataSleep", "-1e30", "float\t0"},
      {"CatAADataHappy", "NULL", "float\t0"},
      {"CatABDataEat", "'hungry'", "float\t0"},
      {"CatABDataDefult", "1e999", "float\t0"},  // +inf
      {"CatABDataSleep", "-1e999", "float\t0"},  // -inf
      {"CatABDataHappy", "1e39", "float\t0"},    // beyond a float
      {"CatACDataEat", "-1e999", "float\t0"},
      {"CatACDataDefult", "1e30", "float\t100"},
      {"CatACDataSleep", "x'00'", "float\t0"},
      {"CatACDataHappy", "55.5", "float\t55.5"},  // sound: kept
  };
  for (const auto& c : cases) {
    ASSERT_EQ(ExecSql(prefs, std::string("INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('") + c.key +
                                 "', 2, " + c.damage + ")"),
              "");
  }

  // Seconds after the first run's last stamp, so the time away is 0 minutes.
  const CathomeRun second =
      RunCathome({"--prefs", prefs, "--clock", "2026-03-03T10:00:10", "--script", "-", "--dump-prefs", "--quiet"},
                 "wait 7\nexpect-scene InDoorScene\nstatus\n");
  ASSERT_EQ(second.status, 0) << second.out << second.err;
  EXPECT_NE(second.out.find("status scene=InDoorScene selected=none state=None coins=200 level=1 exp=0 needs=none\n"),
            std::string::npos)
      << second.out;
  const std::map<std::string, std::string> p = DumpedPrefs(second.out);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(p.count(c.key));
    if (c.read) {
      EXPECT_EQ(p.at(c.key), c.read);
    }
  }
  EXPECT_EQ(p.at("CurrentLevel"), "int\t1");
  EXPECT_EQ(p.at("Coin"), "int\t200");
}

}  // namespace
