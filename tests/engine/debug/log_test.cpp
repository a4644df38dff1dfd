/*
 * Checks that each log level is both stored and passed to the sink, in order.
 */
#include "engine/debug/log.h"

#include <gtest/gtest.h>

TEST(Log, RecordsEveryLevelAndForwardsToTheSink) {
  Debug::ClearEntries();
  std::vector<std::string> seen;
  Debug::SetSink([&](const LogEntry& e) { seen.push_back(std::string(LogLevelName(e.level)) + " " + e.text); });
  Debug::Log("a");
  Debug::LogWarning("b");
  Debug::LogError("c");
  // Detached before the local vector it writes to goes out of scope.
  Debug::SetSink(nullptr);
  EXPECT_EQ(seen, (std::vector<std::string>{"info a", "warning b", "error c"}));
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "b"));
  EXPECT_FALSE(Debug::Contains(LogLevel::Error, "b"));
  EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);
}
