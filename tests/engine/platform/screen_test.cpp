/*
 * Checks two things an app asks of its device: opening an address, which is just recorded and
 * logged, and turning the screen. The last opened address and the failure switch are state of the
 * whole process, which ResetProcessState clears. Setting the orientation changes the width and
 * height that Screen reports.
 */
#include "engine/platform/screen.h"

#include "tests/support/headless_test.h"

namespace {

class ApplicationTest : public HeadlessTest {};

TEST_F(ApplicationTest, OpenURLOnlyRecordsAndLogsTheAddress) {
  EXPECT_EQ(Application::lastOpenedURL(), "");
  EXPECT_TRUE(Application::OpenURL("https://example.com/rate?app=cathome&x=$(rm -rf /)"));
  EXPECT_TRUE(Application::OpenURL("market://details?id=cathome"));
  EXPECT_EQ(Application::lastOpenedURL(), "market://details?id=cathome");
  EXPECT_TRUE(Logged(LogLevel::Info, "Application.OpenURL: market://details?id=cathome"));

  EXPECT_FALSE(Application::OpenURL(""));
  // A refused address leaves the last good one in place.
  EXPECT_EQ(Application::lastOpenedURL(), "market://details?id=cathome");
  EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);

  ResetProcessState();
  EXPECT_EQ(Application::lastOpenedURL(), "");
}

TEST_F(ApplicationTest, AFailingOpenURLRecordsAndLogsNothing) {
  Application::SetOpenURLFails(true);
  // Counts all log lines, so a message at any level would fail the test.
  const std::size_t before = LogLines().size();
  EXPECT_FALSE(Application::OpenURL("market://details?id=cathome"));
  EXPECT_EQ(Application::lastOpenedURL(), "");
  EXPECT_EQ(LogLines().size(), before);

  ResetProcessState();  // a fresh process opens addresses again
  EXPECT_TRUE(Application::OpenURL("market://details?id=cathome"));
}

}  // namespace

namespace {

class ScreenTest : public HeadlessTest {};

TEST_F(ScreenTest, LandscapeSwapsTheSidesOfAPortraitScreenAndPortraitSwapsThemBack) {
  // The steps build on each other: the second landscape must not swap the sides again, and
  // AutoRotation keeps the portrait sides it finds.
  struct Step {
    ScreenOrientation to;
    int width, height;
  } steps[] = {{ScreenOrientation::LandscapeLeft, 800, 480},
               {ScreenOrientation::LandscapeRight, 800, 480},
               {ScreenOrientation::PortraitUpsideDown, 480, 800},
               {ScreenOrientation::AutoRotation, 480, 800},
               {ScreenOrientation::Portrait, 480, 800}};
  for (const Step& s : steps) {
    Screen::SetOrientation(s.to);
    EXPECT_EQ(Screen::orientation(), s.to);
    EXPECT_EQ(Screen::width(), s.width);
    EXPECT_EQ(Screen::height(), s.height);
  }
}

}  // namespace
