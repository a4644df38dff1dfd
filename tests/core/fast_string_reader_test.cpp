/*
 * Pins down how the reader cuts text into lines, skips one leading byte-order mark and reports bad
 * arguments or use after closing. A table of texts is drained through ReadLine, while other tests
 * mix single-character, buffer and whole-rest reads on one reader to show that they move the same
 * position. The error tests also fix the order of the argument checks and the names the exceptions
 * carry, so reordering checks or renaming a parameter breaks them.
 */
#include "core/fast_string_reader.h"
#include "engine/io/exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Reads until ReadLine gives nullopt. An empty line is an optional that holds "", so it is kept
// and does not end the loop.
std::vector<std::string> Lines(const std::string& text) {
  FastStringReader reader(text);
  std::vector<std::string> out;
  while (std::optional<std::string> line = reader.ReadLine()) out.push_back(*line);
  return out;
}

struct LineCase {
  const char* what;
  std::string text;
  std::vector<std::string> lines;
};

TEST(FastStringReaderTest, ReadLineCutsAtEveryKindOfBreak) {
  // Some literals are split after the mark because a hex escape swallows every hex digit that
  // follows it: written together, the a or b of the text would become part of \xBF.
  const std::vector<LineCase> cases = {
      {"a trailing break starts no further line", "a\nb\n", {"a", "b"}},
      {"no trailing break keeps the last line", "a\nb", {"a", "b"}},
      {"CR LF is one break", "a\r\nb\r\n", {"a", "b"}},
      {"LF CR is two breaks with an empty line between", "a\n\rb", {"a", "", "b"}},
      {"a lone CR is a break", "a\rb", {"a", "b"}},
      {"an empty line in the middle stays", "a\n\nb", {"a", "", "b"}},
      {"a CR at the very end", "a\r", {"a"}},
      {"only a break", "\n", {""}},
      {"empty text has no line", "", {}},
      {"bytes above 0x7F are text", "\xC3\xA9t\xC3\xA9\nx", {"\xC3\xA9t\xC3\xA9", "x"}},
      {"a byte-order mark at the start is skipped", "\xEF\xBB\xBF" "a\nb", {"a", "b"}},
      {"a mark alone is empty text", "\xEF\xBB\xBF", {}},
      {"a mark and a break", "\xEF\xBB\xBF\n", {""}},
      {"only the first mark is skipped", "\xEF\xBB\xBF\xEF\xBB\xBF" "a", {"\xEF\xBB\xBF" "a"}},
      {"a mark after the start is text", "a\n\xEF\xBB\xBF" "b", {"a", "\xEF\xBB\xBF" "b"}},
      {"part of a mark is text", "\xEF\xBB" "a", {"\xEF\xBB" "a"}},
  };
  for (const LineCase& c : cases) EXPECT_EQ(Lines(c.text), c.lines) << c.what;
}

TEST(FastStringReaderTest, PeekReadAndReadToEndShareOnePosition) {
  FastStringReader reader(std::string("ab\ncd"));
  // Peek leaves the position alone, so Read gets the same 'a'. ReadLine then takes "b" and its
  // break, which leaves "cd" for ReadToEnd.
  EXPECT_EQ(reader.Peek(), 'a');
  EXPECT_EQ(reader.Read(), 'a');
  EXPECT_EQ(reader.ReadLine(), "b");
  EXPECT_EQ(reader.ReadToEnd(), "cd");
  EXPECT_EQ(reader.Peek(), -1);
  EXPECT_EQ(reader.Read(), -1);
  EXPECT_EQ(reader.ReadToEnd(), "");
  EXPECT_EQ(reader.ReadLine(), std::nullopt);
}

TEST(FastStringReaderTest, EveryReadStartsAfterAByteOrderMark) {
  const std::string text = "\xEF\xBB\xBF" "ab";
  // A new reader for each call makes each kind of read the first one to meet the mark.
  EXPECT_EQ(FastStringReader(text).Peek(), 'a');
  EXPECT_EQ(FastStringReader(text).Read(), 'a');
  EXPECT_EQ(FastStringReader(text).ReadToEnd(), "ab");
  std::vector<char> buffer(3, '.');
  // Three characters are asked for but two follow the mark, so the last slot keeps its dot.
  EXPECT_EQ(FastStringReader(text).Read(&buffer, 0, 3), 2);
  EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "ab.");
}

TEST(FastStringReaderTest, ReadIntoABufferCopiesWhatIsLeft) {
  FastStringReader reader(std::string("hello"));
  std::vector<char> buffer(6, '.');
  // Index 1 with count 3 fills slots 1 to 3 and leaves the dots around them.
  EXPECT_EQ(reader.Read(&buffer, 1, 3), 3);
  EXPECT_EQ(std::string(buffer.begin(), buffer.end()), ".hel..");
  EXPECT_EQ(reader.Read(&buffer, 0, 5), 2);  // only "lo" is left
  EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "loel..");
  EXPECT_EQ(reader.Read(&buffer, 0, 0), 0);
}

TEST(FastStringReaderTest, NoStringIsAnArgumentErrorNamingS) {
  try {
    FastStringReader reader(std::nullopt);
    FAIL() << "expected an error";
  } catch (const ArgumentNullException& e) {
    EXPECT_EQ(e.paramName(), "s");
  }
}

TEST(FastStringReaderTest, ReadIntoABufferChecksItsArgumentsInOrder) {
  FastStringReader reader(std::string("hello"));
  std::vector<char> buffer(4);
  try {
    reader.Read(nullptr, 0, 1);
    FAIL() << "expected an error";
  } catch (const ArgumentNullException& e) {
    EXPECT_EQ(e.paramName(), "buffer");
  }
  // Too small is tested before the signs: -1 and 6 fail on length, not on the negative index.
  for (const auto& [index, count] : std::vector<std::pair<int, int>>{{0, 5}, {3, 2}, {-1, 6}, {5, 0}}) {
    // The buffer holds 4, so {3, 2} has room for 1 and {5, 0} has room for -1, which is less than
    // even a count of 0. The out-of-range handler stands first so that such an error is reported
    // instead of passing as the length error.
    try {
      reader.Read(&buffer, index, count);
      FAIL() << index << "," << count;
    } catch (const ArgumentOutOfRangeException&) {
      FAIL() << "out of range before length for " << index << "," << count;
    } catch (const ArgumentException& e) {
      EXPECT_EQ(e.paramName(), "") << index << "," << count;
    }
  }
  // Both calls pass the length test, as 4 - (-1) = 5 covers 2 and 4 covers -1, so here the sign
  // checks do throw.
  EXPECT_THROW(reader.Read(&buffer, -1, 2), ArgumentOutOfRangeException);
  EXPECT_THROW(reader.Read(&buffer, 0, -1), ArgumentOutOfRangeException);
  EXPECT_EQ(reader.Read(), 'h');  // nothing was consumed by the failures
}

TEST(FastStringReaderTest, EveryReadOnAClosedReaderFailsWithItsName) {
  const std::vector<std::pair<const char*, std::function<void(FastStringReader&)>>> reads = {
      {"Peek", [](FastStringReader& r) { r.Peek(); }},
      {"Read", [](FastStringReader& r) { r.Read(); }},
      {"Read(buffer)",
       [](FastStringReader& r) {
         std::vector<char> b(2);
         r.Read(&b, 0, 1);
       }},
      {"ReadToEnd", [](FastStringReader& r) { r.ReadToEnd(); }},
      {"ReadLine", [](FastStringReader& r) { r.ReadLine(); }},
  };
  for (const auto& [what, read] : reads) {
    for (const bool viaDispose : {false, true}) {
      FastStringReader reader(std::string("text"));
      if (viaDispose) reader.Dispose();
      else reader.Close();
      try {
        read(reader);
        // ADD_FAILURE records the failure and lets the loop go on, where FAIL would leave the test
        // before the remaining reads were tried.
        ADD_FAILURE() << what << " read a closed reader";
      } catch (const ObjectDisposedException& e) {
        // The reported name is MyStringReader, not the name of the C++ class.
        EXPECT_EQ(e.objectName(), "MyStringReader") << what;
        EXPECT_STREQ(e.what(), "Cannot read from a closed MyStringReader") << what;
      }
    }
  }
}

}  // namespace
