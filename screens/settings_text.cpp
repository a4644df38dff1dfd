/*
 * Walks settings text line by line and stores each value through the pointer that the caller's
 * lookup returns for its key. A line that cannot be used is logged and skipped, so the others
 * still load.
 */
#include "screens/settings_text.h"

#include "core/fast_string_reader.h"
#include "engine/debug/log.h"

#include <optional>

namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

}  // namespace

void ReadSettingsText(std::string_view text, std::string_view what,
                      const std::function<std::string*(std::string_view key)>& field) {
  const std::string prefix(what);
  int lineNumber = 0;
  FastStringReader reader{std::string(text)};
  while (const std::optional<std::string> read = reader.ReadLine()) {
    const std::string_view line = Trim(*read);
    // Counted before any line is skipped, so the logged numbers match the text.
    ++lineNumber;
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    // Only the first equals sign splits: "a=b=c" gives the key "a" and the value "b=c".
    const std::size_t eq = line.find('=');
    const std::string_view key = eq == std::string_view::npos ? std::string_view{} : Trim(line.substr(0, eq));
    if (key.empty()) {
      Debug::LogError(prefix + ": line " + std::to_string(lineNumber) + " is not key=value");
      continue;
    }
    std::string* value = field(key);
    if (!value) {
      Debug::LogWarning(prefix + ": unknown key \"" + std::string(key) + "\" on line " + std::to_string(lineNumber));
      continue;
    }
    // The last setting wins. An earlier empty value passes without this warning.
    if (!value->empty()) {
      Debug::LogWarning(prefix + ": " + std::string(key) + " is set again on line " + std::to_string(lineNumber));
    }
    *value = std::string(Trim(line.substr(eq + 1)));
  }
}
