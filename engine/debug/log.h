#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogEntry {
  LogLevel level;
  std::string text;
};

// The debug log. Every line goes to the current sink (the runner prints, tests capture);
// the last few thousand lines are also kept so a test can read them after the fact.
class Debug {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Replaces the sink; an empty sink drops lines (they are still recorded).
  static void SetSink(Sink sink);
  static const std::vector<LogEntry>& Entries();
  static void ClearEntries();
  // Whether any recorded line equals `text` (at any level, or at `level`).
  static bool Contains(std::string_view text);
  static bool Contains(LogLevel level, std::string_view text);
  static std::size_t Count(LogLevel level);
};
