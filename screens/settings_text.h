#pragma once

#include <functional>
#include <string>
#include <string_view>

// Reads settings text: `key=value` lines, `#` or `;` comments, blank lines, spaces around keys and
// values trimmed, a byte-order mark at the start skipped. `field` gives where a key's value goes, or null for a key it does not know. Log lines
// start with `what` and name line numbers and keys only, never values.
void ReadSettingsText(std::string_view text, std::string_view what,
                      const std::function<std::string*(std::string_view key)>& field);
