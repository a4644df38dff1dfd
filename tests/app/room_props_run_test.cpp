#include "tests/app/run_cathome.h"

#include <gtest/gtest.h>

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
  std::vector<std::string> found;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("object " + path + " ", 0) != 0) continue;
    const std::size_t at = line.find(" " + key + "=");
    if (at == std::string::npos) continue;
    const std::size_t start = at + key.size() + 2;
    found.push_back(line.substr(start, line.find(' ', start) - start));
  }
  return found;
}

TEST(RoomPropsRun, TheLampPutsTheSelectedCatToSleepAndWakesItAndTheClockShowsTheTime) {
  TempFolder dir;
  const CathomeRun r = RunCathome(Args(dir, "InDoorScene", "2026-03-01T13:05:29"),
                                  "wait 0.9\n"
                                  "inspect ClockControl/sceond_obj\n"
                                  "wait 0.2\n"  // the clock's first reading, 13:05:30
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
  EXPECT_NE(r.out.find("selected=CatAA"), std::string::npos) << r.out;
  // Euler (270, -90, -90) before the reading; then (240, -90, -90) and (90, -90, -90), each as the engine reads
  // that rotation back.
  const auto second = Inspected(r.out, "ClockControl/sceond_obj", "euler");
  ASSERT_EQ(second.size(), 2u) << r.out;
  EXPECT_EQ(second[0].substr(0, 4), "270,");
  EXPECT_EQ(second[1], "90,0,0");
  EXPECT_EQ(Inspected(r.out, "ClockControl/hour_obj", "euler"), std::vector<std::string>{"300,90,90"});
  EXPECT_EQ(Inspected(r.out, "ClockControl/miute_obj", "euler"), std::vector<std::string>{"300,90,90"});
}

}  // namespace
