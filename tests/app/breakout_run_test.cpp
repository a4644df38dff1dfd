/*
 * Plays the breakout mini-game by running the whole program with a script and checking what it
 * prints. Each test goes through Run, which fixes the seed and has ads ready, then reads the exit
 * status and the printed object lines.
 */
#include "tests/app/run_cathome.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BreakoutRun : public ::testing::Test {
 protected:
  CathomeRun Run(const std::string& scriptFile, const std::string& script = {}) {
    // The counter gives each run its own preferences file, p0 then p1, so nothing saved by one run
    // reaches the next.
    std::vector<std::string> args = {"--prefs", dir_.path("p" + std::to_string(runs_++) + ".sqlite"), "--scene",
                                     "SelectLittleGameScene", "--ads", "ready", "--seed", "7", "--script"};
    // Without a file name, "-" is passed and the commands come from the script text.
    args.push_back(scriptFile.empty() ? "-" : std::string(CATHOME_SOURCE_DIR) + "/examples/" + scriptFile);
    return RunCathome(args, script);
  }
  static int Count(const std::string& out, const std::string& what) {
    int n = 0;
    // The search moves on by one character, so overlapping matches would count too.
    for (std::size_t at = out.find(what); at != std::string::npos; at = out.find(what, at + 1)) ++n;
    return n;
  }
  TempFolder dir_;
  int runs_ = 0;
};

TEST_F(BreakoutRun, AStraightLaunchScoresTheMiddleColumnWithAResetAtEachPaddleHit) {
  const CathomeRun r = Run("breakout.txt");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  // The last block of the column vanished where it stood.
  const std::vector<std::string> block = LinesStarting(r.out, "object Block-5-4");
  ASSERT_EQ(block.size(), 1u) << r.out;
  EXPECT_EQ(Field(block[0], "position"), "0,0,10");
}

TEST_F(BreakoutRun, APaddleHeldAwayLetsTheBallOutAndTheFailurePaysNothing) {
  const CathomeRun r = Run("breakout-miss.txt");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::vector<std::string> paddle = LinesStarting(r.out, "object Paddle");
  ASSERT_EQ(paddle.size(), 1u) << r.out;
  // The position is a comma-separated list and stof stops at the first comma, so only x is
  // compared.
  EXPECT_NEAR(std::stof(Field(paddle[0], "position")), 16.0f, 1e-3f);
}

TEST_F(BreakoutRun, ThreeExitsInOneRunShowTwoInterstitials) {
  std::string script;
  // All three exits belong to one process, so the interstitials are counted across them.
  for (int exit = 0; exit < 3; ++exit) {
    script +=
        "expect-scene SelectLittleGameScene\n"
        "click 7\n"
        "wait 0.5\n"
        "expect-scene GameBreakout\n"
        "click _objmain/BackTOSelectGameScene\n"
        "wait 3\n";
  }
  script += "expect-scene SelectLittleGameScene\n";
  const CathomeRun r = Run("", script);
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(Count(r.out, "Display ads: interstitial shown"), 2) << r.out;
}

}  // namespace
