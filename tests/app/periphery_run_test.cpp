/*
 * Drives the built game through scripted starts and checks what surrounds the home scene: the
 * naming panel, the level-up reward, the gift box with its video and cards, and the reset of the
 * play overlay. Each test owns one temporary folder, and the preferences file in it is the only
 * state handed from one run to the next, so the order of runs in a test matters. Expectations
 * inside a script decide the exit status; the test then reads finer values from the printed
 * "object" and "status" lines. That is why the status is asserted before a printed line is
 * indexed.
 */
#include "tests/app/run_cathome.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A normal start (loading screen first) at 50 frames a second.
std::vector<std::string> Args(const TempFolder& dir, const char* ads = "ready") {
  // "--script -" takes the script from standard input, which is where RunCathome puts its second
  // argument. At 0.02 s a frame, "wait 5" is 250 frames. Two calls with the same folder name the
  // same preferences file.
  return {"--clock", "2026-03-01T10:00:00", "--dt", "0.02", "--ads", ads, "--script", "-", "--quiet",
          "--prefs", dir.path("p.sqlite")};
}

TEST(PeripheryRun, AFirstLaunchNamesThePlayerAndTheNextOneDoesNotAsk) {
  TempFolder dir;
  // Nothing sets IsLoadName beforehand, so the panel has to open by itself. The preference is
  // already 1 before the name is typed: it records that the player was asked, not that an answer
  // was given.
  const CathomeRun first = RunCathome(Args(dir, "none"),
                                      "wait 5\n"
                                      "expect-scene InDoorScene\n"
                                      "expect-active UIPanelLoadName/_game_obj true\n"
                                      "expect-pref IsLoadName 1\n"
                                      "type UIPanelLoadName/_game_obj/input_text  Sir Pounce\n"
                                      "expect-active UIPanelLoadName/_game_obj false\n"
                                      "click UIHUD/OpenLevelPanelButtonLayer\n"
                                      "inspect UIPanelLevel/_game_obj/input_text\n");
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  // One "inspect" prints one "object" line, so a size other than 1 means that the script printed
  // something unexpected, and field[0] would not be the label meant here.
  const std::vector<std::string> field = LinesStarting(first.out, "object ");
  ASSERT_EQ(field.size(), 1u) << first.out;
  EXPECT_EQ(Field(field[0], "text"), " Sir Pounce");  // the rest of the line, its leading space kept

  // The second run types no name. It can show one only by reading what the first run stored in the
  // shared folder, so a name kept just in memory fails here.
  const CathomeRun next = RunCathome(Args(dir, "none"),
                                     "wait 5\n"
                                     "expect-active UIPanelLoadName/_game_obj false\n"
                                     "click UIHUD/OpenLevelPanelButtonLayer\n"
                                     "inspect UIPanelLevel/_game_obj/input_text\n");
  ASSERT_EQ(next.status, 0) << next.out << next.err;
  const std::vector<std::string> again = LinesStarting(next.out, "object ");
  ASSERT_EQ(again.size(), 1u) << next.out;
  EXPECT_EQ(Field(again[0], "text"), " Sir Pounce");
}

TEST(PeripheryRun, ALevelUpAtAHomeStartShowsItsRewardAndCloses) {
  TempFolder dir;
  // Stored by one run, read by the next one's start.
  ASSERT_EQ(RunCathome(Args(dir, "none"),
                       "set-pref IsLoadName int 1\n"
                       "set-pref PlayerName string Mochi\n"
                       "set-pref CurrentLevel int 4\n"
                       "set-pref CurrentExp float 155\n")
                .status,
            0);
  // The labels are inspected while the panel is still open, then the close button is clicked. The
  // stored level 4 has become 5 by the end of the script, which ties the panel to a real change of
  // level.
  const CathomeRun r = RunCathome(Args(dir, "none"),
                                  "wait 5\n"
                                  "expect-scene InDoorScene\n"
                                  "expect-active UIPanelUpgrade/_game_obj true\n"
                                  "inspect UIPanelUpgrade/_game_obj/get_coin\n"
                                  "inspect UIPanelUpgrade/_game_obj/level\n"
                                  "inspect UIPanelUpgrade/_game_obj/Player_name\n"
                                  "click UIPanelUpgrade/_game_obj/ButtonClose\n"
                                  "expect-active UIPanelUpgrade/_game_obj false\n"
                                  "expect-pref CurrentLevel 5\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  // The lines come in the order of the three "inspect" commands: coin, level, player name.
  // Reordering the script means reordering the indexes below.
  const std::vector<std::string> labels = LinesStarting(r.out, "object ");
  ASSERT_EQ(labels.size(), 3u) << r.out;
  EXPECT_EQ(Field(labels[0], "text"), "+80");  // the "reward" entry at index 4
  EXPECT_EQ(Field(labels[1], "text"), "5");
  EXPECT_EQ(Field(labels[2], "text"), "Mochi");
}

TEST(PeripheryRun, TheGiftBoxAWatchedVideoAndAPickedCardPayOneAmount) {
  TempFolder dir;
  // Args defaults to "ready" ads here, since the reward needs a video that can be shown. The three
  // "status" lines are taken before the box is tapped, right after a card is picked, and after the
  // cards have closed.
  const CathomeRun r = RunCathome(Args(dir),
                                  "set-pref IsLoadName int 1\n"
                                  "wait 11\n"  // the box has slid in, 5 s after the home started
                                  "expect-scene InDoorScene\n"
                                  "status\n"
                                  "tap-object TouchGift\n"
                                  "expect-active AdsVedio/panel1 true\n"
                                  "click AdsVedio/panel1/ShowRewardedAd\n"
                                  "wait 0.5\n"
                                  "expect-active AdsVedio/panel1 false\n"
                                  "expect-active AdsVedio/panel2 true\n"
                                  "click AdsVedio/panel2/3\n"
                                  "status\n"
                                  "inspect AdsVedio/panel2/3/Face/Amount\n"
                                  "wait 4.2\n"
                                  "expect-active AdsVedio/panel2 false\n"
                                  "status\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::vector<std::string> status = LinesStarting(r.out, "status ");
  ASSERT_EQ(status.size(), 3u) << r.out;
  const int before = std::stoi(Field(status[0], "coins"));
  const int after = std::stoi(Field(status[1], "coins"));
  // The pick alone pays. If closing the cards paid again, the third count would differ from the
  // second.
  EXPECT_EQ(Field(status[2], "coins"), Field(status[1], "coins"));
  // No seed is passed, so the test does not fix which amount the card holds; it accepts these
  // four. With 200 coins before and 260 after, the difference 60 is in the set and the card has to
  // read "+60".
  const std::set<int> amounts = {30, 60, 50, 200};
  EXPECT_TRUE(amounts.count(after - before)) << after - before;
  const std::vector<std::string> card = LinesStarting(r.out, "object ");
  ASSERT_EQ(card.size(), 1u) << r.out;
  EXPECT_EQ(Field(card[0], "text"), "+" + std::to_string(after - before));
}

TEST(PeripheryRun, ThePlayOverlaysResetBringsTheCatBackPlaying) {
  TempFolder dir;
  // The first "status" is taken before the reset and the second 2 s after it, so the script
  // samples both sides of the click on ResetPosition.
  const CathomeRun r = RunCathome(Args(dir, "none"),
                                  "set-pref IsLoadName int 1\n"
                                  "wait 5\n"
                                  "tap-object CatAA_P_Cat\n"
                                  "wait 0.5\n"
                                  "click UIPanelpetState/2\n"
                                  "wait 0.5\n"
                                  "status\n"
                                  "click UIPanelHappState/_game_obj/ResetPosition\n"
                                  "wait 2\n"
                                  "expect-scene InDoorScene\n"
                                  "expect-active UIPanelHappState/_game_obj true\n"
                                  "status\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::vector<std::string> status = LinesStarting(r.out, "status ");
  ASSERT_EQ(status.size(), 2u) << r.out;
  // The line before the reset proves that the cat really was selected and playing. Without it, the
  // same values afterwards would not show that the reset leads back to that state.
  for (const std::string& line : status) {
    EXPECT_EQ(Field(line, "selected"), "CatAA") << line;
    EXPECT_EQ(Field(line, "state"), "HAPPY") << line;
  }
}

}  // namespace
