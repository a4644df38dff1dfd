/*
 * Taps the objects in the rooms (clock, lamp, call object) and walks a cat into a pickup, then
 * checks what changed. A script sets the preferences it needs, prints an object before and after
 * the action, and the helpers collect those printings in order, so index 0 is the earlier one. The
 * device time and frame length are fixed by the arguments, which the clock test depends on.
 */
#include "tests/app/run_cathome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The home scene straight away, at 50 frames a second.
std::vector<std::string> Args(const TempFolder& dir, const char* scene, const char* clock) {
  return {"--prefs", dir.path("p.sqlite"), "--scene", scene, "--clock", clock, "--dt", "0.02", "--script", "-",
          "--quiet"};
}

// The `key=` values of every `inspect` line of `path`, in order.
std::vector<std::string> Inspected(const std::string& out, const std::string& path, const std::string& key) {
  // The space after the path keeps a name from also matching longer names that begin with it.
  // Lines without the key are left out instead of adding an empty value, so the size checks in the
  // tests count real values.
  std::vector<std::string> found;
  for (const std::string& line : LinesStarting(out, "object " + path + " ")) {
    if (line.find(" " + key + "=") != std::string::npos) found.push_back(Field(line, key));
  }
  return found;
}

TEST(RoomPropsRun, TheClockShowsTheDeviceTimeOnceASecondHasGathered) {
  TempFolder dir;
  // The waits add up to 0.9 s and then 1.1 s, one on each side of the first full second. The first
  // printing therefore shows the untouched hand and the second the hand after one reading.
  const CathomeRun r = RunCathome(Args(dir, "InDoorScene", "2026-03-01T13:05:29"),
                                  "set-pref IsLoadName int 1\n"  // a named player: no naming panel
                                  "wait 0.9\n"
                                  "inspect ClockControl/sceond_obj\n"
                                  "wait 0.2\n"  // the clock's first reading, 13:05:30
                                  "inspect ClockControl/hour_obj\n"
                                  "inspect ClockControl/miute_obj\n"
                                  "inspect ClockControl/sceond_obj\n"
                                  "tap-object CatAA_P_Cat\n"
                                  "status\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("selected=CatAA"), std::string::npos) << r.out;
  // Euler (270, -90, -90) before the reading; then (240, -90, -90) and (90, -90, -90), each as the engine reads
  // that rotation back.
  const auto second = Inspected(r.out, "ClockControl/sceond_obj", "euler");
  ASSERT_EQ(second.size(), 2u) << r.out;
  // Only the first angle is compared, since the other two are not what the test is about before
  // the reading.
  EXPECT_EQ(second[0].substr(0, 4), "270,");
  EXPECT_EQ(second[1], "90,0,0");
  // Hour 13 counts as 1 and turns 30 degrees; minute 5 turns 5 x 6 = 30 degrees as well. Both
  // hands go from 270 to 240, which prints as 300,90,90. Second 30 turns 180 degrees, from 270 to
  // 90.
  EXPECT_EQ(Inspected(r.out, "ClockControl/hour_obj", "euler"), std::vector<std::string>{"300,90,90"});
  EXPECT_EQ(Inspected(r.out, "ClockControl/miute_obj", "euler"), std::vector<std::string>{"300,90,90"});
}

TEST(RoomPropsRun, TheLampPutsTheSelectedCatToSleepAndASecondTapWakesIt) {
  TempFolder dir;
  std::vector<std::string> args = Args(dir, "InDoorScene", "2026-03-01T10:00:00");
  // A seed under which CatAA has not yet turned from the way it came in, its back to the lamp's wall, so its
  // follow camera sees the lamp past it.
  args.insert(args.end(), {"--seed", "4"});
  // The cat has to be selected before the lamp is tapped, as the lamp acts on the selected cat.
  // Each tap is followed by its own preference check and "inspect", so the stored flag and the
  // visible face are compared at the same moment.
  const CathomeRun r = RunCathome(args,
                                  "set-pref IsLoadName int 1\n"
                                  "wait 1\n"
                                  "tap-object CatAA_P_Cat\n"
                                  "frames 1\n"  // the follow camera takes its place
                                  "tap-object LightControl\n"
                                  "expect-pref CatAAPetIsSleep 1\n"
                                  "inspect CatAA_P_Cat\n"
                                  "tap-object LightControl\n"
                                  "expect-pref CatAAPetIsSleep 0\n"
                                  "inspect CatAA_P_Cat\n"
                                  "status\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::vector<std::string> cat = LinesStarting(r.out, "object CatAA_P_Cat ");
  ASSERT_EQ(cat.size(), 2u) << r.out;
  EXPECT_EQ(Field(cat[0], "textures"), "white,cat_face_asleep");
  EXPECT_EQ(Field(cat[1], "textures"), "white,cat_face_awake");
  // After waking, the cat is still the selected one and back in the default state; the space after
  // DEFAULT stops a longer state name from matching.
  EXPECT_NE(r.out.find("status scene=InDoorScene selected=CatAA state=DEFAULT "), std::string::npos) << r.out;
}

// The distance on the ground from a `position=X,Y,Z` value to (x, z).
float DistanceTo(const std::string& position, float x, float z) {
  // The height is read only to get past it. For "7,1,4" and the spot (4, 0) the differences are 3
  // and 4, so the distance is 5. Text that does not parse leaves zeros, which reads as the origin.
  std::istringstream v(position);
  float px = 0.0f, py = 0.0f, pz = 0.0f;
  char comma = 0;
  v >> px >> comma >> py >> comma >> pz;
  return std::hypot(px - x, pz - z);
}

TEST(RoomPropsRun, TheCallObjectSendsTheOwnedAwakeCatsToTheGatheringSpot) {
  TempFolder dir;
  // A normal start into the yard, with two more owned cats, one of them asleep.
  const CathomeRun r = RunCathome({"--prefs", dir.path("p.sqlite"), "--clock", "2026-03-01T10:00:00", "--dt", "0.02",
                                   "--script", "-", "--quiet"},
                                  "set-pref CurrentSceneId int 2\n"
                                  "set-pref CatABPetIsBuy int 1\n"
                                  "set-pref CatACPetIsBuy int 1\n"
                                  "set-pref CatACPetIsSleep int 1\n"
                                  "wait 5\n"
                                  "expect-scene OutDoorScene\n"
                                  "inspect MoveAreaOutDoorMini\n"
                                  "inspect CatAA_P_Cat\ninspect CatAB_P_Cat\ninspect CatAC_P_Cat\n"
                                  "tap-object GatherPet\n"
                                  "wait 0.5\n"
                                  "inspect CatAA_P_Cat\ninspect CatAB_P_Cat\ninspect CatAC_P_Cat\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  // Pins the gathering spot to (4, 0), the numbers used in the distance checks below. If the spot
  // moves, this fails first and says why.
  ASSERT_EQ(Inspected(r.out, "MoveAreaOutDoorMini", "position"), std::vector<std::string>{"4,0,0"}) << r.out;
  for (const char* cat : {"CatAA_P_Cat", "CatAB_P_Cat"}) {
    SCOPED_TRACE(cat);
    const auto at = Inspected(r.out, cat, "position");
    ASSERT_EQ(at.size(), 2u) << r.out;
    // The cat has to start away from the spot; otherwise ending near it would prove nothing about
    // the call.
    EXPECT_GT(DistanceTo(at[0], 4.0f, 0.0f), 0.5f) << at[0];
    EXPECT_LT(DistanceTo(at[1], 4.0f, 0.0f), 0.5f) << at[1];
  }
  const auto asleep = Inspected(r.out, "CatAC_P_Cat", "position");
  ASSERT_EQ(asleep.size(), 2u);
  // Compares the printed text, so even a small shift of the sleeping cat fails.
  EXPECT_EQ(asleep[0], asleep[1]);
}

TEST(RoomPropsRun, ACatWalkedInHappyIntoAPickupEarnsACoin) {
  TempFolder dir;
  // The check for 200 coins before the walk makes 201 mean exactly one coin, even though the cat
  // walks on through the pickup. The "status" line shows the count in the running game and
  // "expect-pref" the stored one.
  const CathomeRun r = RunCathome(Args(dir, "OutDoorScene", "2026-03-01T10:00:00"),
                                  "wait 1\n"
                                  "expect-pref Coin 200\n"
                                  "tap-object CatAA_P_Cat\n"
                                  "click 2\n"  // the needs panel's happy button
                                  "wait 0.5\n"
                                  "joystick 0 1\n"
                                  "wait 1.5\n"  // ahead through "AnimalsCollider1"
                                  "joystick 0 0\n"
                                  "wait 0.2\n"
                                  "status\n"
                                  "expect-pref Coin 201\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("state=HAPPY coins=201"), std::string::npos) << r.out;
}

}  // namespace
