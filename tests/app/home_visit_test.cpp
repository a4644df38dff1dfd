/*
 * Runs the program on a temporary store with a chosen clock and checks what a visit to the home
 * leaves behind. The tests cover the defaults written by a first run, the needs lost between runs,
 * and the selection made by a tap. The loss is measured by starting the program three times on one
 * store with later clocks, so each run depends on what the one before it saved.
 */
#include "tests/app/run_cathome.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Each name is the prefix of that cat's preference keys, as in CatAADataEat or CatAAPetIsBuy.
const char* const kCats[] = {"CatAA", "CatAB", "CatAC", "CatBA", "CatBB", "CatBC", "CatCA",
                             "CatCB", "CatCC", "CatDA", "CatDB", "CatDC", "CatEA", "CatEB",
                             "CatEC", "CatFA", "CatFB", "CatFC", "CatGA", "CatGB", "CatGC"};

// A dumped value is its type, a tab and the number, so "float\t90" gives 90. A missing key gives
// -1 instead of throwing as at() would.
float FloatPref(const std::map<std::string, std::string>& p, const std::string& key) {
  auto it = p.find(key);
  if (it == p.end()) return -1.0f;
  return std::stof(it->second.substr(it->second.find('\t') + 1));
}

TEST(HomeVisit, AFirstRunStoresEveryCatsDefaultsAndAnExitStamp) {
  TempFolder dir;
  const CathomeRun r = RunCathome({"--prefs", dir.path("p.sqlite"), "--clock", "2026-03-03T10:00:00", "--seconds",
                                   "8", "--dump-prefs", "--quiet"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("scene InDoorScene"), std::string::npos) << r.out;
  const auto p = DumpedPrefs(r.out);
  for (const char* cat : kCats) {
    SCOPED_TRACE(cat);
    for (const char* need : {"DataDefult", "DataEat", "DataSleep", "DataHappy"}) {
      EXPECT_EQ(p.at(std::string(cat) + need), "float\t0");
    }
    EXPECT_EQ(p.at(std::string(cat) + "PetIsSleep"), "int\t0");
    // CatAA is the one cat owned from the start; the other twenty are stored with 0.
    EXPECT_EQ(p.at(std::string(cat) + "PetIsBuy"), std::string("int\t") + (std::string(cat) == "CatAA" ? "1" : "0"));
  }
  EXPECT_EQ(p.at("Coin"), "int\t200");
  EXPECT_EQ(p.at("CurrentLevel"), "int\t1");
  EXPECT_EQ(p.at("FirstLoading"), "int\t1");
  EXPECT_EQ(p.at("IsMusic"), "int\t1");
  EXPECT_EQ(p.at("IsSound"), "int\t1");
  // 3 March 10:00:00 plus the run: the stamp of the scene's first save.
  EXPECT_EQ(p.at("ExitTime").substr(0, 8), "string\t3");
}

TEST(HomeVisit, TimeAwayLowersNeedsInProportionAndSparesUnownedCats) {
  TempFolder dir;
  const std::string prefs = dir.path("p.sqlite");
  // Each run lasts 7 s: the home scene is up after about 3.7 s and stores its first stamp 2 s later.
  const std::string script = "wait 7\n";
  // CatAB gets the same food need as CatAA but is not owned, which makes it the control for the
  // last check.
  const CathomeRun first = RunCathome(
      {"--prefs", prefs, "--clock", "2026-03-03T10:00:00", "--script", "-", "--quiet"},
      "set-pref CatAADataEat float 90\nset-pref CatAADataDefult float 90\nset-pref CatABDataEat float 90\n" + script);
  ASSERT_EQ(first.status, 0) << first.err;
  // 60 minutes after the first run's end, then 120 minutes after the second's.
  const CathomeRun second = RunCathome({"--prefs", prefs, "--clock", "2026-03-03T11:00:07", "--script", "-",
                                        "--dump-prefs", "--quiet"},
                                       script);
  ASSERT_EQ(second.status, 0) << second.err;
  const auto p2 = DumpedPrefs(second.out);
  const CathomeRun third = RunCathome({"--prefs", prefs, "--clock", "2026-03-03T13:00:14", "--script", "-",
                                       "--dump-prefs", "--quiet"},
                                      script);
  ASSERT_EQ(third.status, 0) << third.err;
  const auto p3 = DumpedPrefs(third.out);

  // The first gap is 60 minutes and the second 120, because 11:00:07 plus the 7 s run plus two
  // hours is 13:00:14. All runs have the same length, so the second loss should be twice the
  // first, whatever the rate is.
  const float eat1 = 90.0f - FloatPref(p2, "CatAADataEat");
  const float eat2 = FloatPref(p2, "CatAADataEat") - FloatPref(p3, "CatAADataEat");
  // The loss is the divisor below, and a run that lowered nothing has to fail here.
  ASSERT_GT(eat1, 0.0f);
  EXPECT_NEAR(eat2 / eat1, 2.0f, 1e-3);
  const float mood1 = 90.0f - FloatPref(p2, "CatAADataDefult");
  const float mood2 = FloatPref(p2, "CatAADataDefult") - FloatPref(p3, "CatAADataDefult");
  EXPECT_NEAR(mood2 / mood1, 2.0f, 1e-3);
  EXPECT_EQ(FloatPref(p3, "CatABDataEat"), 90.0f) << "an unowned cat is untouched";
}

TEST(HomeVisit, TappingACatSelectsIt) {
  TempFolder dir;
  const CathomeRun r = RunCathome({"--prefs", dir.path("p.sqlite"), "--clock", "2026-03-03T10:00:00", "--script",
                                   "-", "--quiet"},
                                  "set-pref IsLoadName int 1\nwait 5\nexpect-scene InDoorScene\nstatus\ntap-object CatAA_P_Cat\nstatus\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  // This line comes from the status before the tap, the next one from the status after it; both
  // are needed to show that the tap made the selection.
  EXPECT_NE(r.out.find("status scene=InDoorScene selected=none state=None"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("status scene=InDoorScene selected=CatAA state=DEFAULT coins=200 level=1"), std::string::npos)
      << r.out;
}

}  // namespace
