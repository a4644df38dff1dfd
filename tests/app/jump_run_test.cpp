/*
 * Plays the jump game through example scripts and a short inline one, then compares the labels it
 * showed with the preferences it stored. Most expected amounts are worked out from the gold and
 * score printed by the same run, so the checks hold for differing results. The fixture supplies
 * the store and the common arguments, and each test gets a new fixture and so an empty store.
 */
#include "tests/app/run_cathome.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

class JumpRun : public ::testing::Test {
 protected:
  // The store's name is fixed, so a second call within one test would go on from what the first
  // one saved. Extra arguments go after the common ones.
  CathomeRun Run(const std::string& example, const std::vector<std::string>& more = {}) {
    std::vector<std::string> args = {"--prefs", dir_.path("fresh.sqlite"), "--scene", "SelectLittleGameScene",
                                     "--ads", "ready", "--script",
                                     std::string(CATHOME_SOURCE_DIR) + "/examples/" + example, "--dump-prefs"};
    args.insert(args.end(), more.begin(), more.end());
    return RunCathome(args);
  }
  // The text has to begin with a number; std::stoi throws on anything else, which fails the test.
  static int Number(const std::string& line) { return std::stoi(Field(line, "text")); }
  TempFolder dir_;
};

TEST_F(JumpRun, ARunOfTapsEndsAndLeavesPayingItsGoldAndKeepingItsBest) {
  const CathomeRun r = Run("jump.txt");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::vector<std::string> score = LinesStarting(r.out, "object youscore");
  const std::vector<std::string> gold = LinesStarting(r.out, "object youcoin");
  ASSERT_EQ(score.size(), 1u);
  ASSERT_EQ(gold.size(), 1u);
  EXPECT_EQ(Field(score[0], "active"), "true") << "the game is over and its panel shows";
  EXPECT_EQ(LinesStarting(r.out, "info Display ads: interstitial shown").size(), 1u);
  const std::map<std::string, std::string> prefs = DumpedPrefs(r.out);
  // A fresh store starts with 200 coins, so a run that gathered 12 gold must end with 212.
  EXPECT_EQ(prefs.at("Coin"), "int\t" + std::to_string(200 + Number(gold[0])));
  // A best score is stored just when it beats zero; after a run without points the key must be
  // absent, not 0.
  if (Number(score[0]) > 0) EXPECT_EQ(prefs.at("HIGHSCORE"), "int\t" + std::to_string(Number(score[0])));
  else EXPECT_EQ(prefs.count("HIGHSCORE"), 0u);
  EXPECT_EQ(Field(LinesStarting(r.out, "status")[0], "scene"), "SelectLittleGameScene");
}

TEST_F(JumpRun, GoldKeptThroughTheCharacterScreenBuysAFoxAndTheRestIsPaidOnLeaving) {
  // The seed fixes how much gold the two runs gather, which has to cover the fox's price of 5.
  const CathomeRun r = Run("jump-characters.txt", {"--seed", "211"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::vector<std::string> gold = LinesStarting(r.out, "object totalGold");
  ASSERT_EQ(gold.size(), 3u);  // after the first run, after the second, after buying
  const int before = Number(gold[1]);
  ASSERT_GE(before, 5) << "the seed's runs gather enough gold";
  EXPECT_GE(before, Number(gold[0]));  // the screen paid nothing: the second run added to it
  EXPECT_EQ(Number(gold[2]), before - 5);
  EXPECT_EQ(Field(LinesStarting(r.out, "object characterName")[0], "text"), "FOX");
  const std::map<std::string, std::string> prefs = DumpedPrefs(r.out);
  EXPECT_EQ(prefs.at("FOX"), "int\t1");
  EXPECT_EQ(prefs.at("TARVEL_CURRENT_CHARACTER"), "int\t1");
  // Gold is paid out once, on leaving, and without the price: with 12 gathered, 7 remain and the
  // coins reach 207.
  EXPECT_EQ(prefs.at("Coin"), "int\t" + std::to_string(200 + before - 5));
}

// A swipe drags from the screen's centre, so the carousel turns one character each way.
TEST_F(JumpRun, SwipesTurnTheCharacterCarousel) {
  const CathomeRun r = RunCathome({"--prefs", dir_.path("fresh.sqlite"), "--scene", "JumpCharacterScene", "--quiet",
                                   "--script", "-"},
                                  "wait 1\nswipe left\nwait 1\ninspect characterName\nswipe left\nwait 1\n"
                                  "inspect characterName\nswipe right\nwait 1\ninspect characterName\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  std::vector<std::string> names;
  for (const std::string& line : LinesStarting(r.out, "object characterName")) names.push_back(Field(line, "text"));
  // Two swipes left go on to FOX and then OWL, and the swipe right comes back to FOX.
  EXPECT_EQ(names, (std::vector<std::string>{"FOX", "OWL", "FOX"}));
}

}  // namespace
