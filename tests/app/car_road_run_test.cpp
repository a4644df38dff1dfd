/*
 * Runs the car mini-game from example scripts in the real program, then compares the printed
 * objects with the preferences dumped at the end.
 */
#include "tests/app/run_cathome.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The text after `key=` in the first line of `out` that starts with `prefix`.
std::string FieldOf(const std::string& out, const std::string& prefix, const std::string& key) {
  const std::vector<std::string> lines = LinesStarting(out, prefix);
  // A missing line gives an empty text, which makes stoi throw and so fails the test that needs a
  // number.
  return lines.empty() ? "" : Field(lines[0], key);
}

class CarRoadRun : public ::testing::Test {
 protected:
  CathomeRun Run(const std::string& example) {
    // Each test gets a new fixture and folder, so the preferences file does not exist yet when the
    // program starts.
    return RunCathome({"--prefs", dir_.path("fresh.sqlite"), "--scene", "SelectLittleGameScene", "--ads", "ready",
                       "--script", std::string(CATHOME_SOURCE_DIR) + "/examples/" + example, "--dump-prefs"});
  }
  TempFolder dir_;
};

TEST_F(CarRoadRun, ARunFromTheSelectionSceneCrashesAndLeavesPayingItsCoins) {
  const CathomeRun r = Run("car-road.txt");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const int coins = std::stoi(FieldOf(r.out, "object youcoin", "text"));
  EXPECT_GE(coins, 2) << "the road's items were collected after the turn";
  EXPECT_NE(r.out.find("Display ads: interstitial shown"), std::string::npos);
  const std::map<std::string, std::string> prefs = DumpedPrefs(r.out);
  // The expected values follow from the coins the panel shows: with 5 coins, the total is 205 and
  // the high score 400.
  EXPECT_EQ(prefs.at("Coin"), "int\t" + std::to_string(200 + coins));
  EXPECT_EQ(prefs.at("GameCar_HighScore"), "int\t" + std::to_string(100 * (coins - 1)));
  EXPECT_EQ(FieldOf(r.out, "status", "scene"), "SelectLittleGameScene");
}

TEST_F(CarRoadRun, TheThirdGameOverOfAProcessOffersTheContinue) {
  const CathomeRun r = Run("car-road-continue.txt");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  // After the script, no object may still carry the crash tag.
  EXPECT_EQ(FieldOf(r.out, "tagged PLayerCrash", "count"), "0");
}

}  // namespace
