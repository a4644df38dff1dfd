/*
 * Builds block, whole-text and line reading on the single-character Read and Peek that a derived
 * reader supplies. These bodies belong to pure virtual methods, so a derived class must still
 * override them but can call them by qualified name.
 */
#include "engine/io/text_reader.h"

#include "engine/io/exceptions.h"

int TextReader::Read(std::vector<char>* buffer, int index, int count) {
  if (!buffer) throw ArgumentNullException("buffer");
  if (index < 0) throw ArgumentOutOfRangeException("index", "Index cannot be negative.");
  if (count < 0) throw ArgumentOutOfRangeException("count", "Count cannot be negative.");
  // Subtracting in long long avoids overflowing index + count.
  if (static_cast<long long>(buffer->size()) - index < count) {
    throw ArgumentException("The buffer is too small for the requested count.");
  }
  int n = 0;
  for (; n < count; ++n) {
    const int c = Read();
    if (c < 0) break;
    (*buffer)[static_cast<std::size_t>(index + n)] = static_cast<char>(c);
  }
  return n;
}

std::string TextReader::ReadToEnd() {
  std::string out;
  for (int c = Read(); c >= 0; c = Read()) out.push_back(static_cast<char>(c));
  return out;
}

std::optional<std::string> TextReader::ReadLine() {
  std::string line;
  int c = Read();
  if (c < 0) return std::nullopt;
  for (; c >= 0; c = Read()) {
    if (c == '\n') return line;
    if (c == '\r') {
      // Takes "\r\n" as one break, so no empty line follows.
      if (Peek() == '\n') Read();
      return line;
    }
    line.push_back(static_cast<char>(c));
  }
  return line;
}
