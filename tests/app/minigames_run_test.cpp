/*
 * Plays the mini-games reached from the hub through scripted runs of the whole program. The
 * boards, questions and decks are not known in advance, so a test runs a script to see them, works
 * out the next moves from the output, and runs a longer script with the same beginning. This works
 * because Run gives each run the same seed and clock and an empty store. Anything that changes the
 * common beginning also changes what follows it. Other tests start directly in a scene or check
 * how bad script lines are refused.
 */
#include "tests/app/run_cathome.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The same start every run: the loading screen, the living room, the display's mini-game button, the hub.
const char* const kToTheHub =
    "wait 5\n"
    "expect-scene InDoorScene\n"
    "click UIHUD/_buttongame\n"
    "wait 0.5\n"
    "expect-scene SelectLittleGameScene\n";

class MiniGamesRun : public ::testing::Test {
 protected:
  // Each call takes a new file, p0.sqlite, p1.sqlite and so on, so that no coins or levels carry
  // over from an earlier run. With the fixed seed and clock, equal script beginnings then play out
  // equally, and a longer script can build on what a shorter one showed.
  CathomeRun Run(const std::string& script) {
    const std::string prefs = dir_.path("p" + std::to_string(runs_++) + ".sqlite");
    return RunCathome({"--prefs", prefs, "--clock", "2026-03-03T10:00:00", "--seed", "11", "--script", "-",
                       "--quiet"},
                      script);
  }
  // The tiles' values summed from the inspect lines of `count` tiles.
  static std::string InspectTiles(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += "inspect @Tile[" + std::to_string(i) + "]\n";
    return s;
  }
  // The output holds the tile lines of several boards one after another, and `from` is the index
  // of the first line of the wanted board. With too few lines, at() throws and the test fails.
  static int SumOfTiles(const std::string& out, std::size_t from, int count) {
    const std::vector<std::string> lines = LinesStarting(out, "object @Tile[");
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += std::stoi(Field(lines.at(from + static_cast<std::size_t>(i)), "value"));
    return sum;
  }
  static int Count(const std::string& taggedLine) { return std::stoi(Field(taggedLine, "count")); }

  TempFolder dir_;
  int runs_ = 0;
};

// The right answer of a question such as "12÷4".
long long Solve(const std::string& expression) {
  // The minus sign is tried last, so that in "12×-3" the split falls at the multiplication sign
  // and not at the sign of the second number. The multiplication and division signs are two bytes
  // each in UTF-8, which is why they are strings and why sign.size() is skipped.
  const std::vector<std::pair<std::string, char>> signs = {{"+", '+'}, {"\xC3\x97", '*'}, {"\xC3\xB7", '/'}, {"-", '-'}};
  for (const auto& [sign, op] : signs) {
    // The search starts at the second character, so a leading minus stays with its number: "-3+5"
    // gives -3 and 5.
    const std::size_t at = expression.find(sign, 1);
    if (at == std::string::npos) continue;
    const long long a = std::stoll(expression.substr(0, at));
    const long long b = std::stoll(expression.substr(at + sign.size()));
    switch (op) {
      case '+': return a + b;
      case '-': return a - b;
      case '*': return a * b;
      // This is an integer division, so the question must divide evenly for the answer to match a
      // button: "12÷4" gives 3.
      default: return a / b;
    }
  }
  ADD_FAILURE() << "no sign in " << expression;
  return 0;
}

// RightButton reads these lines back and needs all four answers, in the order 0 to 3.
const char* const kQuestion =
    "inspect GameMathController/gameWindow/expression\n"
    "inspect AnswerText0\ninspect AnswerText1\ninspect AnswerText2\ninspect AnswerText3\n";

// The button holding the right answer of the last question printed.
int RightButton(const std::string& out) {
  const std::string expression = Field(LinesStarting(out, "object GameMathController/gameWindow/expression").back(), "text");
  // Just the last four answer lines belong to the last question. With eight lines in the output,
  // button 0 is read at index 4 and button 3 at index 7.
  const std::vector<std::string> answers = LinesStarting(out, "object AnswerText");
  const long long right = Solve(expression);
  for (int i = 0; i < 4; ++i) {
    if (Field(answers.at(answers.size() - 4 + static_cast<std::size_t>(i)), "text") == std::to_string(right)) return i;
  }
  // The test is marked as failed but goes on, so button 0 is returned to keep the caller's script
  // valid.
  ADD_FAILURE() << "no button shows " << right << " for " << expression;
  return 0;
}

TEST_F(MiniGamesRun, TwoThousandFortyEightThenTheQuizThenHome) {
  // 2048: two tiles at the start; an arrow key and a drag up each add one tile of 2 or 4 to the board's sum.
  const std::string to2048 = std::string(kToTheHub) + "click 2\nwait 0.5\nexpect-scene Game2048\ntagged Tile\n";
  // A first run just counts the tiles. Inspecting a tile that is not there ends a run with status
  // 3, so the second script can be written only once the counts are known.
  const CathomeRun counts = Run(to2048 + "key LeftArrow press\nwait 0.5\ntagged Tile\n"
                                         "drag 240 300 240 500 0.1\nwait 0.5\ntagged Tile\n");
  ASSERT_EQ(counts.status, 0) << counts.out << counts.err;
  const std::vector<std::string> tagged = LinesStarting(counts.out, "tagged Tile count=");
  ASSERT_EQ(tagged.size(), 3u);
  const int n0 = Count(tagged[0]), n1 = Count(tagged[1]), n2 = Count(tagged[2]);
  EXPECT_EQ(n0, 2);
  // The moves and waits repeat those of the counting run, so the boards are the same and n0, n1
  // and n2 fit them.
  const std::string game = to2048 + InspectTiles(n0) + "key LeftArrow press\nwait 0.5\n" + InspectTiles(n1) +
                           "drag 240 300 240 500 0.1\nwait 0.5\n" + InspectTiles(n2) +
                           "key Escape press\nwait 1\nexpect-scene SelectLittleGameScene\n";
  const CathomeRun sums = Run(game);
  ASSERT_EQ(sums.status, 0) << sums.out << sums.err;
  const int s0 = SumOfTiles(sums.out, 0, n0);
  // The lines of the three boards follow each other: with 2, 3 and 4 tiles they start at 0, 2 and
  // 5.
  const int s1 = SumOfTiles(sums.out, static_cast<std::size_t>(n0), n1);
  const int s2 = SumOfTiles(sums.out, static_cast<std::size_t>(n0 + n1), n2);
  // Two tiles of 2 or 4 can add up to 4, 6 or 8.
  EXPECT_TRUE(s0 == 4 || s0 == 6 || s0 == 8) << s0;
  // Merging two tiles keeps the sum, as 2 and 2 become 4, so the growth is the value of the one
  // new tile.
  EXPECT_TRUE(s1 - s0 == 2 || s1 - s0 == 4) << s0 << " " << s1;
  EXPECT_TRUE(s2 - s1 == 2 || s2 - s1 == 4) << s1 << " " << s2;

  // The quiz, replayed on the same seed: read a question, answer it right, read the next.
  const std::string quiz = game + "click 5\nwait 0.5\nexpect-scene GameMath\nclick StartPlay\nwait 0.5\n";
  const CathomeRun first = Run(quiz + kQuestion);
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  const std::string answer1 = "click Answer" + std::to_string(RightButton(first.out)) + "\nwait 0.5\n";
  // The first answer is replayed to bring up the second question, which cannot be read any
  // earlier.
  const CathomeRun second = Run(quiz + answer1 + kQuestion);
  ASSERT_EQ(second.status, 0) << second.out << second.err;
  const std::string answer2 = "click Answer" + std::to_string(RightButton(second.out)) + "\nwait 0.5\n";

  // Two right answers, the bar left to empty: 2 coins on the 200 of a first run; then out to the home.
  const CathomeRun last = Run(quiz + answer1 + answer2 +
                              "inspect GameMathController/gameWindow/scoreValue\n"
                              "wait 11\n"
                              "expect-active GameMathController/failWindow true\n"
                              "expect-text GameMathController/failWindow/ResultCoinValue 2\n"
                              "expect-pref Coin 202\n"
                              "key Escape press\nkey Escape press\nwait 1\n"
                              "expect-scene SelectLittleGameScene\n"
                              "click ClosePanel\nwait 0.5\n"
                              "expect-scene InDoorScene\n"
                              "expect-pref Coin 202\n");
  ASSERT_EQ(last.status, 0) << last.out << last.err;
  // Each of the two right answers is worth 10 points, read before the game ends.
  EXPECT_EQ(Field(LinesStarting(last.out, "object GameMathController/gameWindow/scoreValue").back(), "text"), "20");
}

TEST_F(MiniGamesRun, TaggedListsTheTilesAndInspectTellsTheirValue) {
  const CathomeRun r = RunCathome({"--prefs", dir_.path("t.sqlite"), "--scene", "Game2048", "--script", "-", "--quiet"},
                                  "wait 0.6\ntagged Tile\ninspect @Tile[1]\ninspect GameMathController\n");
  // The output printed before the failing line is still there, so the checks below can use it.
  EXPECT_EQ(r.status, 3) << r.out << r.err;  // the last line: no such object here
  const std::vector<std::string> tagged = LinesStarting(r.out, "tagged Tile");
  ASSERT_EQ(tagged.size(), 3u) << r.out;
  EXPECT_EQ(tagged[0], "tagged Tile count=2");
  // A result of 0 from rfind with position 0 means that the line starts with this text.
  EXPECT_EQ(tagged[1].rfind("tagged Tile 0 ", 0), 0u);
  const std::string second = tagged[2].substr(std::string("tagged Tile 1 ").size());
  const std::string tile = LinesStarting(r.out, "object @Tile[1]").at(0);
  const std::string value = Field(tile, "value");
  EXPECT_TRUE(value == "2" || value == "4") << tile;
  // The tile's material is named after its value, so the picture and the number must agree.
  EXPECT_EQ(Field(tile, "materials"), value);
  EXPECT_EQ(Field(tile, "scale"), "1,1,0.1");
  EXPECT_NE(second.find('_'), std::string::npos) << second;
}

TEST_F(MiniGamesRun, BadTagTextAndTileLinesAreRefused) {
  struct Case {
    const char* line;
    int status;
  };
  // Status 2 stands for a line that cannot be read, such as a missing word or the index x, and 3
  // for a well-formed line that fails when it runs, such as a tile that is not there or a text
  // that differs. The cases with 0 show that the same commands pass when they hold.
  for (const Case& c : {Case{"tagged\n", 2}, Case{"tagged Tile Cell\n", 2}, Case{"inspect @Tile[x]\n", 2},
                        Case{"inspect @Tile[9]\n", 3}, Case{"expect-text\n", 2},
                        Case{"expect-text Game/_text_Score 0\n", 0}, Case{"expect-text Game/_text_Score 5\n", 3},
                        Case{"expect-text Game 0\n", 3}, Case{"expect-text Nowhere 0\n", 3},
                        Case{"click RestartGame\nexpect-text _text_coin 0\n", 0}}) {
    SCOPED_TRACE(c.line);
    const CathomeRun r = RunCathome({"--prefs", dir_.path("bad.sqlite"), "--scene", "Game2048", "--script", "-",
                                     "--quiet"},
                                    std::string("wait 0.2\n") + c.line);
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
  }
}

}  // namespace

namespace {

// The click is made in the hub, so this has to follow kToTheHub.
const char* const kToMemory = "click 6\nwait 2\nexpect-scene GameMemory\n";
const char* const kInspectCards =
    "inspect @Card[0]/CardFront\ninspect @Card[1]/CardFront\ninspect @Card[2]/CardFront\ninspect @Card[3]/CardFront\n";

// The four faces of the last inspected deck.
std::vector<std::string> Faces(const std::string& out) {
  const std::vector<std::string> lines = LinesStarting(out, "object @Card[");
  std::vector<std::string> faces;
  // The output must hold at least four card lines; the callers make sure by asserting the run's
  // status first, since a failed inspect ends the run with another status.
  for (std::size_t i = lines.size() - 4; i < lines.size(); ++i) faces.push_back(Field(lines[i], "sprite"));
  return faces;
}

// The first wait separates the two taps, and the longer one lets the try finish before the next
// card is tapped.
std::string TryCards(int a, int b) {
  return "tap-object @Card[" + std::to_string(a) + "]\nwait 0.5\ntap-object @Card[" + std::to_string(b) +
         "]\nwait 1.5\n";
}

// Two tries that find both pairs of a four-card deck with these faces.
std::string SolveTries(const std::vector<std::string>& faces) {
  // Each unused card is paired with the next later card of the same face. For faces A, B, A, B the
  // tries are cards 0 and 2, then 1 and 3. A deck without equal faces gives an empty string, which
  // the test refuses.
  std::string s;
  std::vector<bool> used(4, false);
  for (int i = 0; i < 4; ++i) {
    if (used[static_cast<std::size_t>(i)]) continue;
    for (int j = i + 1; j < 4; ++j) {
      if (!used[static_cast<std::size_t>(j)] && faces[static_cast<std::size_t>(j)] == faces[static_cast<std::size_t>(i)]) {
        used[static_cast<std::size_t>(i)] = used[static_cast<std::size_t>(j)] = true;
        s += TryCards(i, j);
        break;
      }
    }
  }
  return s;
}

// A try on two cards of different faces.
std::string WrongTry(const std::vector<std::string>& faces) {
  // Comparing with card 0 is enough, because unless all four faces are equal, one of the others
  // differs from it. For A, A, B, B the try is cards 0 and 2.
  for (int j = 1; j < 4; ++j) {
    if (faces[static_cast<std::size_t>(j)] != faces[0]) return TryCards(0, j);
  }
  return "";
}

}  // namespace

TEST_F(MiniGamesRun, MemoryDeckSolvedFromTheSeenFacesThenFourWrongTriesPayAndAVideoContinues) {
  // Three runs share this beginning: the first shows the faces of the first deck, the second
  // solves it to show the next deck, and the third plays both and holds the checks.
  const std::string start = std::string(kToTheHub) + kToMemory;
  const CathomeRun seen = Run(start + kInspectCards);
  ASSERT_EQ(seen.status, 0) << seen.out << seen.err;
  const std::string solve = SolveTries(Faces(seen.out));
  ASSERT_FALSE(solve.empty()) << seen.out;

  const CathomeRun next = Run(start + solve + "wait 2\n" + kInspectCards);
  ASSERT_EQ(next.status, 0) << next.out << next.err;
  // Wrongly matched cards turn back, so this one try can be repeated four times below.
  const std::string wrong = WrongTry(Faces(next.out));
  ASSERT_FALSE(wrong.empty()) << next.out;

  // The 2 coins on the label reach the store after the fourth wrong try, giving 202 from the 200
  // of an empty store. The rewarded video then returns to the game with 4 steps.
  const CathomeRun r = Run(start + solve +
                           "expect-text GameMemeoyController/Canvas/gamemain/label_socre 63\n"
                           "expect-text GameMemeoyController/Canvas/gamemain/label_coin 2\n"
                           "wait 2\n" + wrong + wrong + wrong + wrong +
                           "expect-active GameMemeoyController/Canvas/gameads true\n"
                           "expect-pref Coin 202\n"
                           "click ShowRewardedAd\nwait 1\n"
                           "expect-active GameMemeoyController/Canvas/gamemain true\n"
                           "expect-text GameMemeoyController/Canvas/gamemain/label_step 4\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
}

namespace {

// Drags through the named cells of the board, a quarter second in all.
std::string DragThrough(const std::vector<int>& cells) {
  std::string line = "drag-through 0.25";
  // Cells are counted from 0 here but named from 1 on the board, so cell 0 is GridCell-1 and cell
  // 24 is GridCell-25.
  for (int c : cells) line += " GridCell-" + std::to_string(c + 1);
  return line + "\n";
}

TEST_F(MiniGamesRun, DrawLineRowsThenColumnsThenTheBackKeyPaysTheVisit) {
  std::string script = std::string(kToTheHub) + "click 4\nwait 0.5\nexpect-scene GameDrawLine\nexpect-text cup1 0\n";
  // The board is five cells wide, so this joins each row from left to right: for p = 1 it drags
  // through cells 5 to 9, named GridCell-6 to GridCell-10.
  for (int p = 0; p < 5; ++p) script += DragThrough({5 * p, 5 * p + 1, 5 * p + 2, 5 * p + 3, 5 * p + 4});
  script += "wait 0.5\nexpect-scene GameDrawLine\nexpect-text cup1 1\nexpect-text coin 1\nexpect-pref GameDrawLineCup 1\n";
  // The second level is solved by columns, with a step of 5 from cell to cell: p = 1 gives cells
  // 1, 6, 11, 16 and 21.
  for (int p = 0; p < 5; ++p) script += DragThrough({p, p + 5, p + 10, p + 15, p + 20});
  // The dot is inspected before Escape, while the board is still up. Two solved levels make 2
  // coins, and leaving for the hub brings the stored 200 to 202.
  script += "wait 0.5\nexpect-text cup1 2\nexpect-text coin 2\ninspect Pair1-FirstElement\n"
            "key Escape press\nwait 0.5\nexpect-scene SelectLittleGameScene\nexpect-pref Coin 202\n";
  const CathomeRun r = Run(script);
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  // Level 3 is up, its dots not yet joined.
  EXPECT_NE(r.out.find("object Pair1-FirstElement active=true self=true position=2,2,-5 euler=0,0,0 sprite=dot"),
            std::string::npos)
      << r.out;
}

}  // namespace
