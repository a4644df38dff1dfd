#pragma once

#include "engine/widgets/ui_widget.h"

#include <string>

// A line or block of text.
class UILabel : public UIWidget {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // In pixels; above 0.
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);

 private:
  std::string text_;
  int fontSize_ = 16;
};
