/*
 * Records the log level and the start of a single session per world, picking the key by platform.
 */
#include "engine/ads/analytics_service.h"

#include "engine/debug/log.h"
#include "engine/platform/screen.h"

AnalyticsService& AnalyticsService::Current() { return World::Current().System<AnalyticsService>(); }

void AnalyticsService::SetLogLevel(AnalyticsLogLevel level) { logLevel_ = level; }

void AnalyticsService::StartSession(std::string_view iosKey, std::string_view androidKey) {
  Debug::Log("Analytics: session start requested");
  if (started_) return;
  const std::string_view key = Application::platform() == "iOS" ? iosKey : androidKey;
  // Refused before started_ is set, so a later call with a key can still start the session.
  if (key.empty()) {
    Debug::LogError("Analytics: no key for this platform; no session");
    return;
  }
  started_ = true;
  key_ = std::string(key);
}
