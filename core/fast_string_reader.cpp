/*
 * Reads a string from front to back through one cursor, nextChar, which the character, block, line
 * and rest-of-text reads share and can be mixed on. Positions count bytes, so a multi-byte UTF-8
 * character takes several single reads. Closing drops the string, and later reads are refused with
 * an exception.
 */
#include "core/fast_string_reader.h"

#include "engine/io/exceptions.h"

#include <algorithm>
#include <climits>

FastStringReader::FastStringReader(std::optional<std::string> s) {
  if (!s) throw ArgumentNullException("s");
  // The cursor and the length are ints, so a longer text could not be addressed.
  if (s->size() > static_cast<std::size_t>(INT_MAX)) {
    throw ArgumentOutOfRangeException("s", "The text is too long for a reader.");
  }
  source = std::move(s);
  // The text is UTF-8: a byte-order mark at its start is not part of it.
  nextChar = source->starts_with(kByteOrderMark) ? static_cast<int>(kByteOrderMark.size()) : 0;
  sourceLength = static_cast<int>(source->size());
}

void FastStringReader::Close() { Dispose(true); }

void FastStringReader::Dispose(bool disposing) {
  source.reset();
  TextReader::Dispose(disposing);
}

void FastStringReader::ThrowIfClosed() const {
  if (!source) throw ObjectDisposedException("MyStringReader", "Cannot read from a closed MyStringReader");
}

int FastStringReader::Peek() {
  ThrowIfClosed();
  if (nextChar >= sourceLength) return -1;
  // Through unsigned char, so a byte above 0x7F never reads as the end.
  return static_cast<unsigned char>((*source)[static_cast<std::size_t>(nextChar)]);
}

int FastStringReader::Read() {
  const int c = Peek();
  if (c >= 0) ++nextChar;
  return c;
}

int FastStringReader::Read(std::vector<char>* buffer, int index, int count) {
  if (!buffer) throw ArgumentNullException("buffer");
  // Signed 64-bit arithmetic keeps an index past the end from wrapping: size 10, index 12 and
  // count 0 give -2 < 0 and throw.
  if (static_cast<long long>(buffer->size()) - index < count) {
    throw ArgumentException("The buffer is too small for the requested count.");
  }
  if (index < 0) throw ArgumentOutOfRangeException("index", "Index cannot be negative.");
  if (count < 0) throw ArgumentOutOfRangeException("count", "Count cannot be negative.");
  ThrowIfClosed();
  // At the end of the text n is 0, so this form returns 0 where Peek and the single read return
  // -1.
  const int n = std::min(count, sourceLength - nextChar);
  std::copy_n(source->begin() + nextChar, n, buffer->begin() + index);
  nextChar += n;
  return n;
}

std::string FastStringReader::ReadToEnd() {
  ThrowIfClosed();
  std::string rest = source->substr(static_cast<std::size_t>(nextChar));
  nextChar = sourceLength;
  return rest;
}

std::optional<std::string> FastStringReader::ReadLine() {
  ThrowIfClosed();
  // A break at the very end opens no extra line: "a\n" gives "a" and then nullopt, while "a\n\n"
  // gives "a", an empty line and then nullopt.
  if (nextChar >= static_cast<int>(source->size())) return std::nullopt;
  const std::size_t found = source->find_first_of(std::string_view(cr_lf.data(), cr_lf.size()),
                                                  static_cast<std::size_t>(nextChar));
  if (found == std::string::npos) return ReadToEnd();
  const std::size_t at = found;
  // CR LF is one break; LF CR is two.
  const int breakLength = ((*source)[at] == '\r' && at + 1 < source->size() && (*source)[at + 1] == '\n') ? 2 : 1;
  // For "ab\r\ncd" the break is at 2 with length 2, so the line is "ab" and the cursor moves to 4.
  std::string line = source->substr(static_cast<std::size_t>(nextChar), at - static_cast<std::size_t>(nextChar));
  nextChar = static_cast<int>(at) + breakLength;
  return line;
}
