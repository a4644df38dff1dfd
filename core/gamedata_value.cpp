/*
 * Turns comma-separated text assets into typed lists. readTxt loads an asset and cuts it into a
 * table of string cells whose row 0 is the header; the readTxtContent methods then find a column
 * by name and convert its cells, either as one flat list or split into consecutive groups. A
 * missing asset comes back as nullopt, while a malformed number, a short row or a missing header
 * is thrown. The table is passed in by the caller, so one load can serve several columns.
 */
#include "core/gamedata_value.h"

#include "core/fast_string_reader.h"
#include "engine/debug/log.h"
#include "engine/io/exceptions.h"
#include "engine/resources/resources.h"

#include <charconv>
#include <cmath>

namespace {

// Gives an empty view for a blank cell, which the number parsers then reject. The view points into
// the argument, so the text must outlive it.
std::string_view Trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const auto first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kSpace);
  return s.substr(first, last - first + 1);
}

// from_chars takes no leading '+'; the tables may write one.
std::string_view Unsigned(std::string_view s, bool& negative) {
  negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
    // A second sign empties the view, so "+-5" is refused; otherwise from_chars would take the
    // inner minus itself and yield -5.
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) return {};
  }
  return s;
}

template <class T> T ParseCell(const std::string& cell);

template <> int ParseCell<int>(const std::string& cell) {
  bool negative = false;
  const std::string_view digits = Unsigned(Trim(cell), negative);
  // Parsed wider than int so that the magnitude 2147483648 fits before the minus is applied:
  // -2147483648 is accepted, +2147483648 is refused below.
  long long value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole trimmed cell must be consumed: " 12 " gives 12, but "12a" and "1.5" stop early and
  // throw.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
    throw FormatException("'" + cell + "' is not an integer");
  }
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) throw FormatException("'" + cell + "' is out of the integer range");
  return static_cast<int>(value);
}

template <> float ParseCell<float>(const std::string& cell) {
  bool negative = false;
  const std::string_view digits = Unsigned(Trim(cell), negative);
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Infinity and NaN are not numbers a designer writes; they would poison every sum.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
    throw FormatException("'" + cell + "' is not a number");
  }
  return negative ? -value : value;
}

// Text is kept as written, spaces included; only the number parsers trim.
template <> std::string ParseCell<std::string>(const std::string& cell) { return cell; }

const std::vector<std::string>& Header(const GamedataValue::Table& table) {
  if (table.empty()) throw FormatException("the table has no header row");
  return table[0];
}

// Flat lists pick the first header cell that occurs in the wanted name.
std::size_t FlatColumn(const GamedataValue::Table& table, std::string_view name) {
  const auto& header = Header(table);
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (name.find(header[i]) != std::string_view::npos) return i;
  }
  return 0;
}

// Unlike the flat lookup, this needs an exact match. An unknown name falls back to column 0
// without an error, so a renamed header shows up as values from the first column.
std::size_t GroupedColumn(const GamedataValue::Table& table, std::string_view name) {
  const auto& header = Header(table);
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (header[i] == name) return i;
  }
  return 0;
}

// A short row throws instead of giving a default. Only the column is checked, so the row must
// already be a valid index.
template <class T> T CellAt(const GamedataValue::Table& table, std::size_t row, std::size_t column) {
  const auto& cells = table[row];
  if (column >= cells.size()) {
    throw ArgumentOutOfRangeException("column", "row " + std::to_string(row) + " has no cell in column " +
                                                    std::to_string(column));
  }
  return ParseCell<T>(cells[column]);
}

template <class T> std::vector<T> ReadFlat(const GamedataValue::Table& table, std::string_view name) {
  const std::size_t column = FlatColumn(table, name);
  std::vector<T> out;
  // FlatColumn has thrown on an empty table by now, so size() - 1 cannot wrap.
  out.reserve(table.size() - 1);
  for (std::size_t row = 1; row < table.size(); ++row) out.push_back(CellAt<T>(table, row, column));
  return out;
}

template <class T>
std::vector<std::vector<T>> ReadGrouped(const GamedataValue::Table& table, std::string_view name,
                                        const std::vector<int>& kind_num) {
  const std::size_t column = GroupedColumn(table, name);
  std::vector<std::vector<T>> out;
  std::size_t cursor = 1;
  for (const int k : kind_num) {
    if (k < 0) throw ArgumentOutOfRangeException("kind_num", "a group size cannot be negative");
    const std::size_t size = static_cast<std::size_t>(k);
    // The cursor never passes table.size(), so the subtraction cannot wrap. With 9 rows, header
    // included, and sizes {3, 6}, the first group takes rows 1 to 3 and the second throws because
    // 9 - 4 = 5 is less than 6. Rows left after the last group are ignored.
    if (table.size() - cursor < size) {
      throw ArgumentOutOfRangeException("kind_num", "the table has fewer data rows than its groups ask for");
    }
    std::vector<T> group;
    group.reserve(size);
    for (std::size_t row = cursor; row < cursor + size; ++row) group.push_back(CellAt<T>(table, row, column));
    out.push_back(std::move(group));
    cursor += size;
  }
  return out;
}

}  // namespace

// Maps CatAA to CatGC onto 0 to 20, three tags for each fourth letter: CatBC gives 1 * 3 + 2 = 5.
// Other names give 0, the same as CatAA, so a 0 does not prove that the name was recognised.
int GamedataValue::GetPetTag(std::string_view name) {
  if (name.size() != 5 || name.substr(0, 3) != "Cat") return 0;
  const char first = name[3];
  const char second = name[4];
  if (first < 'A' || first > 'G' || second < 'A' || second > 'C') return 0;
  return (first - 'A') * 3 + (second - 'A');
}

std::optional<GamedataValue::Table> GamedataValue::readTxt(std::string_view csv_name) {
  std::optional<std::string> text = Resources::LoadText(csv_name);
  if (!text) {
    Debug::Log("[Levels] level data is null!");
    return std::nullopt;
  }
  FastStringReader reader(std::move(text));
  Table rows;
  try {
    while (std::optional<std::string> line = reader.ReadLine()) {
      std::vector<std::string> cells;
      std::size_t start = 0;
      for (;;) {
        // Splits at each comma with no quoting, so a cell cannot contain one. "a,,b" gives three
        // cells with an empty middle one, and an empty line gives one empty cell.
        const std::size_t comma = line->find(',', start);
        cells.push_back(line->substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      rows.push_back(std::move(cells));
    }
  } catch (...) {
    reader.Close();
    throw;
  }
  reader.Close();
  return rows;
}

std::vector<float> GamedataValue::readTxtContentFloat(const Table& table, std::string_view name) {
  return ReadFlat<float>(table, name);
}
std::vector<int> GamedataValue::readTxtContentInt(const Table& table, std::string_view name) {
  return ReadFlat<int>(table, name);
}
std::vector<std::string> GamedataValue::readTxtContentString(const Table& table, std::string_view name) {
  return ReadFlat<std::string>(table, name);
}

std::vector<std::vector<float>> GamedataValue::readTxtContentFloat2List(const Table& table, std::string_view name,
                                                                        const std::vector<int>& kind_num) {
  return ReadGrouped<float>(table, name, kind_num);
}
std::vector<std::vector<int>> GamedataValue::readTxtContentInt2List(const Table& table, std::string_view name,
                                                                    const std::vector<int>& kind_num) {
  return ReadGrouped<int>(table, name, kind_num);
}
std::vector<std::vector<std::string>> GamedataValue::readTxtContentString2List(const Table& table,
                                                                                std::string_view name,
                                                                                const std::vector<int>& kind_num) {
  return ReadGrouped<std::string>(table, name, kind_num);
}
