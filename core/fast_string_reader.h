#pragma once

#include "engine/io/text_reader.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A text reader over one string of UTF-8, made for cutting the game tables and settings into lines.
// A byte-order mark at the start of the string is skipped.
class FastStringReader : public TextReader {
 public:
  // No string at all is an ArgumentNullException naming "s".
  explicit FastStringReader(std::optional<std::string> s);

  void Close() override;
  using TextReader::Dispose;
  int Peek() override;
  int Read() override;
  int Read(std::vector<char>* buffer, int index, int count) override;
  std::string ReadToEnd() override;
  std::optional<std::string> ReadLine() override;

 protected:
  void Dispose(bool disposing) override;

 private:
  void ThrowIfClosed() const;

  std::optional<std::string> source;
  int nextChar = 0;
  int sourceLength = 0;
  static constexpr std::array<char, 2> cr_lf{'\n', '\r'};
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
};
