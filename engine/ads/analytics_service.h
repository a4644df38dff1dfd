#pragma once

#include "engine/core/world.h"

#include <string>
#include <string_view>

enum class AnalyticsLogLevel { None, Error, Warning, Info, Debug, Verbose };

// The analytics SDK stand-in of one world: a log level and one session, started with the key of
// the platform the game runs on (the iOS key on "iOS", the Android key everywhere else).
// Nothing is sent anywhere; keys are never logged.
class AnalyticsService : public EngineSystem {
 public:
  static AnalyticsService& Current();

  void SetLogLevel(AnalyticsLogLevel level);
  AnalyticsLogLevel logLevel() const { return logLevel_; }

  // A missing key for this platform is refused with an error; a second start is ignored.
  void StartSession(std::string_view iosKey, std::string_view androidKey);
  bool sessionStarted() const { return started_; }
  // The key the session runs with, for tests.
  const std::string& sessionKey() const { return key_; }

 private:
  AnalyticsLogLevel logLevel_ = AnalyticsLogLevel::Warning;
  bool started_ = false;
  std::string key_;
};
