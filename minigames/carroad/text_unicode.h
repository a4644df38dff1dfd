#pragma once

#include "engine/canvas/graphic.h"

#include <string>
#include <string_view>

// A canvas text that can decode escaped characters: each backslash-u and four hexadecimal digits becomes
// that character (in UTF-8). While `disableDirty` is set it skips its layout and vertex refresh.
class TextUnicode : public Text {
 public:
  bool disableDirty = false;

  static std::string Decode(std::string_view text);
};
