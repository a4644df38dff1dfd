#include "tests/app/run_cathome.h"

#include <gtest/gtest.h>

namespace {

TEST(Runner, BadOptionsAndScriptLinesExitWithStatusTwoAndSayWhere) {
  TempFolder dir;
  const std::string prefs = dir.path("p.sqlite");
  struct Case {
    std::vector<std::string> args;
    std::string script;
    std::string message;
  } cases[] = {
      {{"--bogus"}, "", "unknown option '--bogus'"},
      {{"--dt", "0"}, "", "--dt takes a frame time above 0"},
      {{"--clock", "2026-02-30T10:00:00"}, "", "--clock takes YYYY-MM-DDTHH:MM:SS"},
      {{"--screen", "480by800"}, "", "--screen takes WxH"},
      {{"--ads", "maybe"}, "", "--ads takes ready, none, skip or fail"},
      {{"--script", "-"}, "wait 1\n\n# fine\nwait x\n", "-:4: 'x' is not a number"},
      {{"--script", "-"}, "key Escape sideways\n", "-:1: 'key' takes down, up or press"},
      {{"--script", "-"}, "set-pref Coin int 1.5\n", "-:1: 'set-pref' of an int takes a 32-bit whole number"},
      {{"--script", "-"}, "clock +5y\n", "-:1: '+5y' has no unit s, m, h or d"},
      {{"--script", "-"}, "dance\n", "-:1: unknown command 'dance'"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--prefs", prefs, "--clock", "2026-03-03T10:00:00"});
    if (c.args.size() && c.args[0] == "--clock") args.erase(args.end() - 2, args.end());
    const CathomeRun r = RunCathome(args, c.script);
    SCOPED_TRACE(c.message);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(Runner, PreferencesAreSetExpectedAndDumpedSorted) {
  TempFolder dir;
  const std::string prefs = dir.path("p.sqlite");
  const CathomeRun r = RunCathome({"--prefs", prefs, "--clock", "2026-03-03T10:00:00", "--script", "-",
                                   "--dump-prefs", "--quiet"},
                                  "set-pref b int 3\nset-pref a float 0.1\nset-pref c string two words\n"
                                  "expect-pref a 0.1\nexpect-pref c two words\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("a\tfloat\t0.1\nb\tint\t3\nc\tstring\ttwo words\n"), std::string::npos) << r.out;

  const CathomeRun again = RunCathome({"--prefs", prefs, "--clock", "2026-03-03T10:00:00", "--script", "-"},
                                      "expect-pref b 4\n");
  EXPECT_EQ(again.status, 3);
  EXPECT_NE(again.out.find("expectation failed at line 1: 'b' holds '3', not '4'"), std::string::npos) << again.out;
}

TEST(Runner, ExpectationsOnSceneAndObjectsAndQuit) {
  TempFolder dir;
  const std::vector<std::string> base = {"--prefs", dir.path("p.sqlite"), "--clock", "2026-03-03T10:00:00",
                                         "--script", "-"};
  const CathomeRun bad = RunCathome(base, "expect-scene NoSuchScene\n");
  EXPECT_EQ(bad.status, 3);
  const CathomeRun missing = RunCathome(base, "expect-active NoSuchObject true\n");
  EXPECT_EQ(missing.status, 3);
  EXPECT_NE(missing.out.find("no object named 'NoSuchObject'"), std::string::npos);
  const CathomeRun quit = RunCathome(base, "quit\nexpect-scene NoSuchScene\n");
  EXPECT_EQ(quit.status, 0) << "nothing after quit runs";
}

}  // namespace
