/*
 * Turns numbers and user text into output text and lays out the rows of a help screen. EscapeText
 * walks the bytes once and, at a byte of 0x80 or above, asks Utf8Sequence whether a whole valid
 * sequence starts there; Quoted wraps its result in quotes. The functions share no state.
 */
#include "app/text_format.h"

#include <charconv>

namespace {

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at `i` (a multibyte one), or 0.
std::size_t Utf8Sequence(std::string_view s, std::size_t i) {
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = at(i);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  // C0 and C1 could only begin overlong forms of ASCII, so two-byte leads start at C2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // The length test comes first, so a sequence cut off by the end of the text is refused before
  // at(i + 1) can read past it.
  if (i + length > s.size() || at(i + 1) < low || at(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (!Continuation(at(i + k))) return 0;
  }
  return length;
}

}  // namespace

std::string ShortestFloat(float v) {
  char buf[64];
  // to_chars writes no terminating null, so the string is built from both pointers.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("nan");
}

std::string ShortestNumber(double v) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("nan");
}

std::string EscapeText(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      // E2 82 AC is copied whole; with only E2 82 left, both bytes fall through in turn and give
      // \xE2\x82.
      if (const std::size_t n = Utf8Sequence(text, i)) {
        out.append(text.substr(i, n));
        i += n;
        continue;
      }
    }
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20 || c >= 0x7F) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
    ++i;
  }
  return out;
}

std::string Quoted(std::string_view text) {
  std::string out = "'";
  out += EscapeText(text);
  out += '\'';
  return out;
}

std::string HelpRow(const std::string& left, std::string_view help, std::size_t column) {
  std::string row = left;
  // A left part that fills the column puts the help on a line of its own.
  if (left.size() + 1 > column) row += '\n';
  // With column 10, a left part of 4 gets 6 spaces and one of 9 gets 1; one of 10 gets a new line
  // and 10 spaces.
  row.append(left.size() + 1 > column ? column : column - left.size(), ' ');
  for (const char c : help) {
    row += c;
    if (c == '\n') row += std::string(column, ' ');
  }
  row += '\n';
  return row;
}
