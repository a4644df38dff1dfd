/*
 * Plays one long scripted visit to the home scenes and checks what it printed. The script stores
 * the needs first, then taps the cat, samples the gliding bars and their labels, walks outdoors
 * and back, turns the sound off and buys a refill in the bedroom. The checks afterwards pick the
 * inspect lines by position, so the order of the script's inspect commands and the indices below
 * must change together.
 */
#include "tests/app/run_cathome.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A normal start (loading screen first) at 50 frames a second, one need-bar step a frame, with no ads.
const std::vector<std::string> kArgs = {
    "--clock", "2026-03-01T10:00:00", "--dt", "0.02", "--ads", "none", "--script", "-", "--quiet"};

TEST(HomeScreensRun, NeedsGlideOnThePanelAndTheDisplayLeadsAroundTheHome) {
  TempFolder dir;
  // The shared arguments are copied so that this test can add its own store in a temporary folder.
  std::vector<std::string> args = kArgs;
  args.insert(args.end(), {"--prefs", dir.path("p.sqlite")});
  const CathomeRun r = RunCathome(args,
                                  "set-pref IsLoadName int 1\n"
                                  "set-pref CatAADataDefult float 40\n"
                                  "set-pref CatAADataEat float 60\n"
                                  "set-pref CatAADataSleep float 30\n"
                                  "set-pref CatAADataHappy float 80\n"
                                  "wait 5\n"
                                  "expect-scene InDoorScene\n"
                                  "tap-object CatAA_P_Cat\n"
                                  "wait 1.2\n"  // the longest glide, 0 to 0.8, is 54 steps
                                  "inspect UIPanelpetState/pro_default\n"
                                  "inspect UIPanelpetState/pro_eat\n"
                                  "inspect UIPanelpetState/pro_sleep\n"
                                  "inspect UIPanelpetState/pro_happy\n"
                                  "inspect UIPanelpetState/Bar_eat/eat_label_vale\n"
                                  "wait 1.2\n"
                                  "inspect UIPanelpetState/Bar_eat/eat_label_vale\n"
                                  "inspect UIPanelpetState/Bar_happy/happy_label_vale\n"
                                  "click UIHUD/_outdoor\n"
                                  "expect-scene OutDoorScene\n"
                                  "wait 1\n"
                                  "click UIHUD/_indoor\n"
                                  "expect-scene InDoorScene\n"
                                  "click UIHUD/ChangeIsRecording\n"
                                  "expect-pref IsSound 0\n"
                                  "expect-pref IsMusic 0\n"
                                  "expect-active UIHUD/IsRecording true\n"
                                  "wait 1\n"
                                  "click UIPanelpetState/4\n"
                                  "expect-scene BedRoomScene\n"
                                  "wait 1\n"
                                  "click UIPanelpetState/_buttonfull\n"
                                  "wait 0.1\n"
                                  "status\n"
                                  "inspect UIHUD/current_level\n"
                                  "inspect UIHUD/current_coin\n"
                                  "inspect UIHUD/pro_currentExp\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;

  // Entries 0 to 3 are the four bars, 4 and 5 the eat label before and after the second wait, 6
  // the happy label, 7 to 9 the level, coin and progress displays. An inspect added in the middle
  // of the script shifts all the later ones.
  const std::vector<std::string> objects = LinesStarting(r.out, "object ");
  ASSERT_EQ(objects.size(), 10u) << r.out;
  // The stored 40, 60, 30 and 80 as fractions of 100, in the order the bars are inspected.
  const float needs[] = {0.40f, 0.60f, 0.30f, 0.80f};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(objects[i]);
    EXPECT_NEAR(std::stof(Field(objects[i], "fill")), needs[i], 0.0151f);  // at most a step past
  }
  EXPECT_EQ(Field(objects[4], "active"), "true") << "the label fades after the bar stops";
  // The stored need is 60, but the label follows the bar, which may stop up to one step beyond
  // 0.60.
  EXPECT_EQ(Field(objects[4], "text"), "61%");
  EXPECT_EQ(Field(objects[5], "active"), "false");
  EXPECT_EQ(Field(objects[6], "active"), "false");

  const std::vector<std::string> status = LinesStarting(r.out, "status ");
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(Field(status[0], "scene"), "BedRoomScene");
  EXPECT_EQ(Field(status[0], "coins"), "150") << "the refill costs 50 coins";
  // The third need is sleep: the refill lifts it from the stored 30 to 100, the rise of 70, and
  // leaves the other three as they were.
  EXPECT_EQ(Field(status[0], "needs"), "40,60,100,80");
  // The display shows the progress the refill's rise of 70 paid.
  EXPECT_EQ(Field(objects[7], "text"), Field(status[0], "level"));
  EXPECT_EQ(Field(objects[8], "text"), "150");
  EXPECT_EQ(Field(status[0], "exp"), "35");
  // The bar shows the 35 points of progress as a fraction of 100.
  EXPECT_EQ(Field(objects[9], "fill"), "0.35");
}

}  // namespace
