#pragma once

#include <optional>
#include <string>
#include <vector>

// A reader of characters, in the slots of the base library's text reader.
class TextReader {
 public:
  virtual ~TextReader() = default;
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  virtual void Close() { Dispose(true); }
  void Dispose() { Dispose(true); }

  // The next character, or -1 at the end; Peek does not advance.
  virtual int Peek() = 0;
  virtual int Read() = 0;
  // Copies up to `count` characters into `buffer` from `index`; returns how many were copied.
  virtual int Read(std::vector<char>* buffer, int index, int count) = 0;
  virtual std::string ReadToEnd() = 0;
  // The next line without its break, or nullopt at the end.
  virtual std::optional<std::string> ReadLine() = 0;

 protected:
  TextReader() = default;
  virtual void Dispose(bool /*disposing*/) {}
};
