#pragma once

#include <optional>
#include <string>
#include <vector>

// A reader of characters. Derived readers override the slots they can serve better; the base
// versions build on Read() and Peek().
class TextReader {
 public:
  virtual ~TextReader() = default;
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  virtual void Close() { Dispose(true); }
  void Dispose() { Dispose(true); }

  // The next character, or -1 at the end; Peek does not advance.
  virtual int Peek() { return -1; }
  virtual int Read() { return -1; }
  // Copies up to `count` characters into `buffer` from `index`; returns how many were copied.
  virtual int Read(std::vector<char>* buffer, int index, int count);
  virtual std::string ReadToEnd();
  // The next line without its break (LF, CR or CR LF), or nullopt at the end.
  virtual std::optional<std::string> ReadLine();

 protected:
  TextReader() = default;
  virtual void Dispose(bool /*disposing*/) {}
};
