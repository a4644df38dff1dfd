#include "engine/platform/screen.h"

#include "tests/support/headless_test.h"

namespace {

class ApplicationTest : public HeadlessTest {};

TEST_F(ApplicationTest, OpenURLOnlyRecordsAndLogsTheAddress) {
  EXPECT_EQ(Application::lastOpenedURL(), "");
  Application::OpenURL("https://example.com/rate?app=cathome&x=$(rm -rf /)");
  Application::OpenURL("market://details?id=cathome");
  EXPECT_EQ(Application::lastOpenedURL(), "market://details?id=cathome");
  EXPECT_TRUE(Logged(LogLevel::Info, "Application.OpenURL: market://details?id=cathome"));

  Application::OpenURL("");
  EXPECT_EQ(Application::lastOpenedURL(), "market://details?id=cathome");
  EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);

  ResetProcessState();
  EXPECT_EQ(Application::lastOpenedURL(), "");
}

}  // namespace
