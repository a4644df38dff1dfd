/*
 * Checks the room camera, the two doors and the cats' movement by running scripts in a home where
 * the player already has a name. Scripts print an object or the status before and after an action,
 * and the helpers turn those lines into numbers that the tests compare. Both Inspected and
 * Happiness rely on the printing order: the first takes all matches, the second the last one.
 */
#include "tests/app/run_cathome.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Triple = std::array<float, 3>;

// The values of `key=X,Y,Z` on each `inspect` line of `name`, in order.
std::vector<Triple> Inspected(const std::string& out, const std::string& name, const std::string& key) {
  std::vector<Triple> found;
  for (const std::string& line : LinesStarting(out, "object " + name + " ")) {
    if (line.find(" " + key + "=") == std::string::npos) continue;
    // Starts as zeros, so a part that cannot be read stays 0. The same printed text always gives
    // the same three floats, which lets the tests compare positions with plain equality.
    Triple t{};
    std::istringstream v(Field(line, key));
    char comma = 0;
    v >> t[0] >> comma >> t[1] >> comma >> t[2];
    found.push_back(t);
  }
  return found;
}

// The happiness in the last `needs=M,E,S,H` of a status line.
float Happiness(const std::string& out) {
  // The search runs from the end, so the newest status wins; 6 is the length of "needs=". From
  // "needs=0,12.5,0,3" the part after the last comma gives 3. A cat has to be selected:
  // "needs=none" holds no number and std::stof would throw.
  const std::size_t at = out.rfind("needs=");
  if (at == std::string::npos) return -1.0f;
  const std::string needs = out.substr(at + 6, out.find('\n', at) - at - 6);
  return std::stof(needs.substr(needs.rfind(',') + 1));
}

// A named player's run: no naming panel over the rooms.
CathomeRun RunHome(const TempFolder& dir, const std::string& script) {
  return RunCathome({"--prefs", dir.path("p.sqlite"), "--clock", "2026-03-03T10:00:00", "--script", "-", "--quiet"},
                    "set-pref IsLoadName int 1\n" + script);
}

TEST(RoomsRun, AnUpwardDragTurnsTheRoomCameraToLookFortyFiveDegreesDown) {
  TempFolder dir;
  const CathomeRun r = RunHome(dir, "wait 5\ninspect _camera_Ground\ndrag 400 100 400 700 0.2\ninspect _camera_Ground\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const auto euler = Inspected(r.out, "_camera_Ground", "euler");
  ASSERT_EQ(euler.size(), 2u) << r.out;
  // The pitch starts at 20 degrees and has to reach 45. The small tolerance allows for rounding in
  // the rotation.
  EXPECT_NEAR(euler[0][0], 20.0f, 1e-3f);
  EXPECT_NEAR(euler[1][0], 45.0f, 1e-3f);
}

TEST(RoomsRun, TheBedroomDoorWalksTheCameraInAndASecondTapWalksItBack) {
  TempFolder dir;
  const CathomeRun r = RunHome(dir,
                           "wait 5\ninspect _pos_AC\ninspect _pos_BC\ntap-object DoorOpen\nwait 4\n"
                           "inspect _camera_Ground\ntap-object DoorOpen\nwait 4\ninspect _camera_Ground\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const auto camera = Inspected(r.out, "_camera_Ground", "position");
  const auto into = Inspected(r.out, "_pos_AC", "position");
  const auto back = Inspected(r.out, "_pos_BC", "position");
  ASSERT_EQ(camera.size(), 2u) << r.out;
  ASSERT_EQ(into.size(), 1u);
  ASSERT_EQ(back.size(), 1u);
  // Exact equality: after 4 s the camera has to stand on the marker itself, not merely near it.
  // The first printing is the way in, the second the way back.
  EXPECT_EQ(camera[0], into[0]);
  EXPECT_EQ(camera[1], back[0]);
}

TEST(RoomsRun, TheFrontDoorStoresTheYardAndLoadsIt) {
  TempFolder dir;
  const CathomeRun r = RunHome(dir,
                           "wait 5\nexpect-scene InDoorScene\ntap-object DoorOpenOutDoor\nwait 1\n"
                           "expect-scene OutDoorScene\nexpect-pref CurrentSceneId 2\n");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
}

TEST(RoomsRun, ACatWalkedTwoSecondsWithTheJoystickInHappyGainsTwoHappiness) {
  TempFolder dir;
  const CathomeRun r = RunHome(dir,
                           "wait 5\ntap-object CatAA_P_Cat\nclick 2\nwait 0.5\nstatus\njoystick 0 1\nwait 2\n"
                           "joystick 0 0\nwait 1\nstatus\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  ASSERT_NE(r.out.find("state=HAPPY"), std::string::npos) << r.out;
  const std::size_t first = r.out.find("needs=");
  ASSERT_NE(first, std::string::npos);
  // Happiness looks for the last status, so the output is cut at the end of the first status line
  // to get the earlier value.
  const float before = Happiness(r.out.substr(0, r.out.find('\n', first)));
  // Two seconds of walking give 2.0, one point a second. The last second, with the stick released,
  // lies before the second status and so must add nothing.
  EXPECT_NEAR(Happiness(r.out) - before, 2.0f, 0.001f) << r.out;
}

TEST(RoomsRun, UnselectedCatsRoamTheLivingRoomAndASleepingCatNeverMoves) {
  TempFolder dir;
  const CathomeRun r = RunHome(dir,
                           "set-pref CatABPetIsBuy int 1\nset-pref CatACPetIsBuy int 1\nset-pref CatACPetIsSleep int 1\n"
                           "wait 5\ninspect CatAB_P_Cat\ninspect CatAC_P_Cat\nwait 10\ninspect CatAB_P_Cat\n"
                           "inspect CatAC_P_Cat\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const auto awake = Inspected(r.out, "CatAB_P_Cat", "position");
  const auto asleep = Inspected(r.out, "CatAC_P_Cat", "position");
  ASSERT_EQ(awake.size(), 2u) << r.out;
  ASSERT_EQ(asleep.size(), 2u) << r.out;
  // Ten seconds lie between the two printings, time enough for a free cat to have moved.
  EXPECT_NE(awake[0], awake[1]);
  for (const Triple& p : awake) {
    // "AreaIndoor1" and "AreaIndoor2": x 3..5, z -0.9..0.9.
    EXPECT_TRUE(p[0] >= 3.0f && p[0] <= 5.0f && p[2] >= -0.9f && p[2] <= 0.9f) << p[0] << "," << p[2];
  }
  EXPECT_EQ(asleep[0], asleep[1]);
  EXPECT_TRUE(asleep[0][0] >= 10.0f && asleep[0][0] <= 14.0f) << "in the bedroom";
}

}  // namespace
