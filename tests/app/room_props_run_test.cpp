#include "tests/app/run_cathome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The home scene straight away, at 50 frames a second.
std::vector<std::string> Args(const TempFolder& dir, const char* scene, const char* clock) {
  return {"--prefs", dir.path("p.sqlite"), "--scene", scene, "--clock", clock, "--dt", "0.02", "--script", "-",
          "--quiet"};
}

TEST(RoomPropsRun, TheLampPutsTheSelectedCatToSleepAndWakesItAndTheClockShowsTheTime) {
  TempFolder dir;
  const CathomeRun r = RunCathome(Args(dir, "InDoorScene", "2026-03-01T13:05:29"),
                                  "wait 1.1\n"  // the clock's first reading, 13:05:30
                                  "inspect ClockControl/hour_obj\n"
                                  "inspect ClockControl/miute_obj\n"
                                  "inspect ClockControl/sceond_obj\n"
                                  "tap-object CatAA_P_Cat\n"
                                  "tap-object LightControl\n"
                                  "expect-pref CatAAPetIsSleep 1\n"
                                  "status\n"
                                  "tap-object LightControl\n"
                                  "expect-pref CatAAPetIsSleep 0\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  // Euler (240, -90, -90) and (90, -90, -90), as the engine reads those rotations back.
  EXPECT_NE(r.out.find("object ClockControl/hour_obj active=true self=true position=0,3.5,6 euler=300,90,90"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("object ClockControl/miute_obj active=true self=true position=0,3.5,6 euler=300,90,90"),
            std::string::npos);
  EXPECT_NE(r.out.find("object ClockControl/sceond_obj active=true self=true position=0,3.5,6 euler=90,0,0"),
            std::string::npos);
  EXPECT_NE(r.out.find("selected=CatAA"), std::string::npos);
}

TEST(RoomPropsRun, BeforeASecondHasGatheredTheClockKeepsItsPose) {
  TempFolder dir;
  const CathomeRun r = RunCathome(Args(dir, "InDoorScene", "2026-03-01T13:05:29"),
                                  "wait 0.9\ninspect ClockControl/sceond_obj\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  // Twelve o'clock, Euler (270, -90, -90).
  EXPECT_NE(r.out.find("object ClockControl/sceond_obj active=true self=true position=0,3.5,6 euler=270,"),
            std::string::npos)
      << r.out;
}

}  // namespace
