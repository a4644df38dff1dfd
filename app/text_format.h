#pragma once

#include <string>
#include <string_view>

// The shortest text that reads back as the same float.
std::string ShortestFloat(float v);
std::string ShortestNumber(double v);

// Text made safe for one line of tab-separated output: backslash, tab and newline as \\, \t and \n; other
// control characters and bytes that are not UTF-8 as \xHH. Valid UTF-8 passes as it is.
std::string EscapeText(std::string_view text);

// `text` escaped and in single quotes, for messages that quote what a user wrote.
std::string Quoted(std::string_view text);

// One row of --help: `left` padded to `column`, then the help, its later lines indented to the column.
std::string HelpRow(const std::string& left, std::string_view help, std::size_t column);
