/*
 * Turns backslash-u escapes into UTF-8 in one pass from left to right, copying other characters
 * through unchanged.
 */
#include "minigames/carroad/text_unicode.h"

#include <cctype>

namespace {

void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    // One, two or three bytes by size of the code: 00e9 takes the middle branch and becomes C3 A9.
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::string TextUnicode::Decode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 5 < text.size() && text[i + 1] == 'u') {
      bool hex = true;
      for (std::size_t k = i + 2; k < i + 6; ++k) hex = hex && std::isxdigit(static_cast<unsigned char>(text[k]));
      if (hex) {
        AppendUtf8(out, static_cast<unsigned>(std::stoul(std::string(text.substr(i + 2, 4)), nullptr, 16)));
        // Together with the loop's own step this passes the six characters of the escape.
        i += 5;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}
