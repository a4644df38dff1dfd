#include "content/levels/draw_line_levels.h"

#include "engine/math/rect.h"

#include <memory>

namespace {

using Path = std::vector<int>;
using Paths = std::vector<Path>;

// Row r from column `from` to column `to`, on a grid of side n.
Path Row(int n, int r, int from, int to) {
  Path p;
  for (int c = from;; c += from <= to ? 1 : -1) {
    p.push_back(r * n + c);
    if (c == to) break;
  }
  return p;
}

Path Column(int n, int c, int from, int to) {
  Path p;
  for (int r = from;; r += from <= to ? 1 : -1) {
    p.push_back(r * n + c);
    if (r == to) break;
  }
  return p;
}

Path Join(Path a, const Path& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Pairs that each fill two rows (or two columns) with a U-turn; an odd last row is one straight pair.
Paths URows(int n, bool columns) {
  Paths paths;
  for (int k = 0; k + 1 < n; k += 2) {
    paths.push_back(columns ? Join(Column(n, k, 0, n - 1), Column(n, k + 1, n - 1, 0))
                            : Join(Row(n, k, 0, n - 1), Row(n, k + 1, n - 1, 0)));
  }
  if (n % 2 == 1) paths.push_back(columns ? Column(n, n - 1, 0, n - 1) : Row(n, n - 1, 0, n - 1));
  return paths;
}

// Nested corners: pair k runs along row k from the right edge to column k, then down column k to the bottom.
// Together they fill the grid but its bottom-right cell.
Paths Corners(int n) {
  Paths paths;
  for (int k = 0; k + 1 < n; ++k) {
    Path p = Row(n, k, n - 1, k);
    for (int r = k + 1; r < n; ++r) p.push_back(r * n + k);
    paths.push_back(p);
  }
  return paths;
}

DrawLineMissionDesign Fixed() {
  DrawLineMissionDesign d;
  d.side = 5;
  Paths rows, columns, reversed;
  for (int p = 0; p < 5; ++p) {
    rows.push_back(Row(5, p, 0, 4));
    columns.push_back(Column(5, p, 0, 4));
    reversed.push_back(Row(5, p, 4, 0));
  }
  d.solutions = {rows, columns, reversed};
  return d;
}

DrawLineMissionDesign Designed(int n) {
  DrawLineMissionDesign d;
  d.side = n;
  d.solutions = {URows(n, false), URows(n, true), Corners(n)};
  return d;
}

}  // namespace

const std::vector<DrawLineMissionDesign>& DrawLineMissions() {
  static const std::vector<DrawLineMissionDesign> missions = {Fixed(), Designed(6), Designed(7), Designed(8)};
  return missions;
}

std::vector<Level> DrawLineLevels(const DrawLineMissionDesign& design) {
  static const std::shared_ptr<Sprite> dot = Sprite::Create("dot", Rect(0, 0, 128, 128), 128.0f);
  static const std::shared_ptr<Sprite> joined = Sprite::Create("dotConnected", Rect(0, 0, 128, 128), 128.0f);
  std::vector<Level> levels;
  for (const Paths& solution : design.solutions) {
    Level level;
    for (const Path& path : solution) {
      Level::DotsPair pair;
      pair.sprite = dot;
      pair.connectSprite = joined;
      pair.firstDot.index = path.front();
      pair.secondDot.index = path.back();
      level.dotsPairs.push_back(pair);
    }
    levels.push_back(level);
  }
  return levels;
}
