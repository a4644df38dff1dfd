#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

#include <string>

// Text placed in the world (not on a canvas): its string, colour and size.
class TextMesh : public Component {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }

 private:
  std::string text_;
  Color color_ = Color::white();
  int fontSize_ = 0;
};
