/*
 * Keeps debug lines in one process-wide history and passes each one to a replaceable callback. The
 * level shortcuts funnel into Write, which trims the history, records the line and then calls the
 * sink. The queries scan what is still kept, comparing whole texts.
 */
#include "engine/debug/log.h"

#include <algorithm>

namespace {

constexpr std::size_t kKeptEntries = 10000;

struct LogState {
  Debug::Sink sink;
  std::vector<LogEntry> entries;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  // Dropping half at once avoids shifting the vector on every write: at 10000 lines the oldest
  // 5000 go, and the new one makes 5001.
  if (s.entries.size() >= kKeptEntries) s.entries.erase(s.entries.begin(), s.entries.begin() + kKeptEntries / 2);
  s.entries.push_back(LogEntry{level, std::string(text)});
  // The sink gets a reference into the history, which a later write or clear may invalidate.
  if (s.sink) s.sink(s.entries.back());
}

void Debug::SetSink(Sink sink) { State().sink = std::move(sink); }
const std::vector<LogEntry>& Debug::Entries() { return State().entries; }
void Debug::ClearEntries() { State().entries.clear(); }

bool Debug::Contains(std::string_view text) {
  const auto& e = State().entries;
  return std::any_of(e.begin(), e.end(), [&](const LogEntry& x) { return x.text == text; });
}

bool Debug::Contains(LogLevel level, std::string_view text) {
  const auto& e = State().entries;
  return std::any_of(e.begin(), e.end(), [&](const LogEntry& x) { return x.level == level && x.text == text; });
}

std::size_t Debug::Count(LogLevel level) {
  const auto& e = State().entries;
  return static_cast<std::size_t>(std::count_if(e.begin(), e.end(), [&](const LogEntry& x) { return x.level == level; }));
}
