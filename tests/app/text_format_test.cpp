#include "app/text_format.h"

#include <gtest/gtest.h>

namespace {

TEST(EscapeText, KeepsUtf8AndEscapesWhatWouldBreakALineOrIsNotUtf8) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"plain words", "plain words"},
      {"a\tb\nc\\d", "a\\tb\\nc\\\\d"},
      {std::string("nul\0here", 8), "nul\\x00here"},
      {"cr\r del\x7f", "cr\\x0D del\\x7F"},
      {"Mi\xc3\xa9ou \xe2\x82\xac \xf0\x9f\x90\xb1", "Mi\xc3\xa9ou \xe2\x82\xac \xf0\x9f\x90\xb1"},  // 2, 3 and 4 bytes
      {"\xff\xfe", "\\xFF\\xFE"},
      {"\xc3", "\\xC3"},                                  // cut off at the end
      {"\xc3(", "\\xC3("},                                // a lead byte without its continuation
      {"\x80", "\\x80"},                                  // a lone continuation byte
      {"\xc0\xaf", "\\xC0\\xAF"},                         // an overlong '/'
      {"\xe0\x80\xaf", "\\xE0\\x80\\xAF"},                // an overlong '/' in three bytes
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},                // a surrogate
      {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},       // above U+10FFFF
      {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},           // U+10FFFF itself
      {"\xe2\x82", "\\xE2\\x82"},                         // a three-byte sequence cut short
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeText(c.in), c.out) << testing::PrintToString(c.in);
  }
}

}  // namespace
