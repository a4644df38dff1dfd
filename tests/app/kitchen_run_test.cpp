/*
 * Checks petting and feeding in the kitchen with two runs on one store. The first run just writes
 * the foods and needs and quits; the second starts from them, selects the cat, pets its head,
 * opens the food panel and feeds it. The script checks the steps as they happen, and the dumped
 * preferences show what was used up and gained.
 */
#include "tests/app/run_cathome.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The first printed line that starts with `prefix`, or "".
std::string Line(const std::string& out, const std::string& prefix) {
  const std::vector<std::string> lines = LinesStarting(out, prefix);
  return lines.empty() ? "" : lines[0];
}

TEST(KitchenRun, TheSelectedCatIsPettedAndFedTheCentreFood) {
  TempFolder dir;
  const std::string prefs = dir.path("p.sqlite");
  // The preferences are set in a run of their own so that the kitchen of the second run loads with
  // them already stored.
  const CathomeRun seed = RunCathome({"--prefs", prefs, "--clock", "2026-03-03T10:00:00", "--scene", "KitChenScene",
                                      "--script", "-", "--quiet"},
                                     "set-pref CurrentFoodCount int 2\n"
                                     "set-pref CurrentFood0 string 0_2+2\n"
                                     "set-pref CurrentFood1 string 0_5+1\n"
                                     "set-pref CatAADataEat float 30\n"
                                     "set-pref CatAADataDefult float 40\n"
                                     "set-pref IsLoadName int 1\n"  // a named player: no naming panel over the cat
                                     "quit\n");
  ASSERT_EQ(seed.status, 0) << seed.out << seed.err;

  // The order matters: the cat is selected before its head is tapped, and the panel is opened
  // before its button is clicked. The 0.7 s wait catches the cat while it eats, and after 2 s more
  // the food must be gone.
  const CathomeRun r = RunCathome({"--prefs", prefs, "--clock", "2026-03-03T10:00:05", "--scene", "KitChenScene",
                                   "--script", "-", "--dump-prefs", "--quiet"},
                                  "wait 1\n"
                                  "tap-object CatAA_P_Cat\n"
                                  "frames 1\n"  // the follow camera takes its place
                                  "tap-object neko:cl_Head\n"
                                  "wait 0.5\n"
                                  "expect-pref CatAADataDefult 45\n"
                                  "expect-active panel_food false\n"
                                  "click toggle_panel\n"
                                  "expect-active panel_food true\n"
                                  "click panel2/ButtonEatFood\n"
                                  "expect-active snap_Food true\n"
                                  "wait 0.7\n"
                                  "inspect CatAA_P_Cat\n"
                                  "inspect obj_food\n"
                                  "wait 2\n"
                                  "expect-active obj_food false\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  // The cat eats while the morsel shows the food's picture.
  EXPECT_NE(Line(r.out, "object CatAA_P_Cat active=true ").find(" anim=Eat "), std::string::npos) << r.out;
  // The spaces around the fields make the whole value match, so a longer texture name would not
  // pass.
  EXPECT_NE(Line(r.out, "object obj_food active=true ").find(" textures=food_1_3 materials=food_morsel "),
            std::string::npos)
      << r.out;
  const auto p = DumpedPrefs(r.out);
  // The count is of the kinds of food held, not of portions: one portion of 0_2 is eaten, its
  // entry goes from +2 to +1, and two kinds remain.
  EXPECT_EQ(p.at("CurrentFoodCount"), "int\t2");
  EXPECT_EQ(p.at("CurrentFood0"), "string\t0_2+1");
  EXPECT_EQ(p.at("CurrentFood1"), "string\t0_5+1");
  EXPECT_EQ(p.at("CatAADataEat"), "float\t40");  // add_value 0.1 of food 0_2, times 100
  // Petting the head raised the stored 40 by 5, and the meal after it added nothing to this need.
  EXPECT_EQ(p.at("CatAADataDefult"), "float\t45");
}

}  // namespace
