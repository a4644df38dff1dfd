#include "tests/app/run_cathome.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Three visits of the guitar on one fresh store, each entered from the selection scene with `click 1`.
class GuitarRun : public ::testing::Test {
 protected:
  CathomeRun Visit(const std::string& example) {
    return RunCathome({"--prefs", dir_.path("fresh.sqlite"), "--scene", "SelectLittleGameScene", "--ads", "ready",
                       "--script", std::string(CATHOME_SOURCE_DIR) + "/examples/" + example, "--dump-prefs"});
  }
  static std::string Last(const std::string& out, const std::string& prefix, const std::string& key) {
    const std::vector<std::string> lines = LinesStarting(out, prefix);
    return lines.empty() ? "" : Field(lines.back(), key);
  }
  static std::size_t Interstitials(const std::string& out) {
    return LinesStarting(out, "info Display ads: interstitial shown").size();
  }
  TempFolder dir_;
};

TEST_F(GuitarRun, ASongPaysAtItsEndAndTheOtherWaysOutPayAsTheyShould) {
  // Ten notes struck: 100 points and 6 coins at the end; the exit button with its one interstitial.
  CathomeRun r = Visit("guitar.txt");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(Last(r.out, "object GuitarGameplay/Canvas/hud/score_label", "text"), "100");
  EXPECT_EQ(Last(r.out, "object finished_panel/coin_finished_label", "text"), "6");
  EXPECT_EQ(Interstitials(r.out), 1u);
  std::map<std::string, std::string> prefs = DumpedPrefs(r.out);
  EXPECT_EQ(prefs.at("Coin"), "int\t206");
  EXPECT_EQ(prefs.at("Sound_Game"), "float\t100");
  EXPECT_EQ(Last(r.out, "status", "scene"), "SelectLittleGameScene");

  // Escape held mid-song: out at once, unpaid, no interstitial.
  r = Visit("guitar-escape.txt");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(Last(r.out, "object GuitarGameplay/Canvas/hud/score_label", "text"), "10");
  EXPECT_EQ(Interstitials(r.out), 0u);
  EXPECT_EQ(Last(r.out, "status", "coins"), "206");
  EXPECT_EQ(DumpedPrefs(r.out).at("Sound_Game"), "float\t100");

  // The pause menu's Back mid-song: the flat 50 coins and the home scene.
  r = Visit("guitar-back.txt");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(LinesStarting(r.out, "button Resume 150,176,500,60").size(), 1u);
  EXPECT_EQ(LinesStarting(r.out, "button Back 150,240,500,60").size(), 1u);
  EXPECT_EQ(Interstitials(r.out), 0u);
  EXPECT_EQ(Last(r.out, "status", "scene"), "InDoorScene");
  EXPECT_EQ(DumpedPrefs(r.out).at("Coin"), "int\t256");
}

}  // namespace
