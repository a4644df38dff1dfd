/*
 * Drives the 2048 minigame through its real scene and checks the grid, score, coins, labels, tile
 * objects and the way out. Tests load the scene, overwrite the public grid or counters, then
 * either call the controller directly or queue keys and touches and step frames. Input reaches the
 * board over several frames: the gesture is read, tiles slide, and only then is a new tile
 * present. Results are therefore read after enough steps, while direct calls such as Move are
 * checked at once. The last tests follow the coins from the controller's counter to the player's
 * purse, with and without an interstitial in between.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/widgets/ui_label.h"
#include "minigames/g2048/game.h"
#include "minigames/g2048/tile.h"
#include "minigames/g2048/tile_animator.h"
#include "tests/minigames/minigame_fixture.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using M = Game::Movement;

class Game2048Test : public MiniGameTest {
 protected:
  // The scene with its first two tiles placed.
  Game* Open() {
    Start("Game2048");
    Step();
    return Find<Game>();
  }
  // Puts `values` on the board (x, y, value), rebuilds the tile objects and lets the old ones go.
  static void Board(Game* g, const std::vector<std::array<int, 3>>& values) {
    // Every cell is cleared first, so the tiles placed by Open or by an earlier case cannot leak
    // into this board.
    for (auto& column : g->grid)
      for (int& v : column) v = 0;
    for (const auto& [x, y, v] : values) g->grid[x][y] = v;
    g->showTheGrid();
  }
  static int Sum(Game* g) {
    int s = 0;
    for (auto& column : g->grid)
      for (int v : column) s += v;
    return s;
  }
  // The grid is indexed column first, so a row is gathered across the four columns. Row 0 is the
  // top one: M::up packs tiles towards y = 0.
  static std::vector<int> Row(Game* g, int y) { return {g->grid[0][y], g->grid[1][y], g->grid[2][y], g->grid[3][y]}; }
  static std::vector<int> Column(Game* g, int x) {
    return {g->grid[x][0], g->grid[x][1], g->grid[x][2], g->grid[x][3]};
  }
  // The key is down for one frame and released in the next. The second step matters because the
  // board moves on the release, not on the press.
  void PressKey(KeyCode key) {
    KeyDown(key);
    Step();
    KeyUp(key);
    Step();
  }
  static std::string LabelText(const Handle<UILabel>& label) { return label->text(); }
  static int Tiles() { return static_cast<int>(GameObject::FindGameObjectsWithTag("Tile").size()); }
};

TEST_F(Game2048Test, MovesSlideMergeOnceScoreAndWinCoins) {
  Game* g = Open();
  struct Case {
    const char* what;
    bool column;            // the four values run down column 0 (top first), else along row 0
    std::vector<int> before;
    M move;
    std::vector<int> after;
    int score, coins;
  };
  // A merge scores the value of one of its two tiles: 4 4 8 8 gives 4 + 8 = 12. A merged tile does
  // not merge again in the same move, so 2 2 4 stops at 4 4 instead of reaching 8. Coins depend on
  // the tile made: 32 pays 1, 16384 pays 320, and 32768 pays nothing.
  const std::vector<Case> cases = {
      {"2 2 2 2 left", false, {2, 2, 2, 2}, M::left, {4, 4, 0, 0}, 4, 0},
      {"2 2 4 left", false, {2, 2, 4, 0}, M::left, {4, 4, 0, 0}, 2, 0},
      {"4 4 8 8 right", false, {4, 4, 8, 8}, M::right, {0, 0, 8, 16}, 12, 0},
      {"16 16 down", true, {16, 16, 0, 0}, M::down, {0, 0, 0, 32}, 16, 1},
      {"8192 8192 left", false, {8192, 8192, 0, 0}, M::left, {16384, 0, 0, 0}, 8192, 320},
      {"16384 16384 left", false, {16384, 16384, 0, 0}, M::left, {32768, 0, 0, 0}, 16384, 0},
      {"2 0 0 2 up (a column)", true, {2, 0, 0, 2}, M::up, {4, 0, 0, 0}, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::array<int, 3>> values;
    for (int i = 0; i < 4; ++i) {
      if (c.before[static_cast<std::size_t>(i)] == 0) continue;
      values.push_back(c.column ? std::array<int, 3>{0, i, c.before[static_cast<std::size_t>(i)]}
                                : std::array<int, 3>{i, 0, c.before[static_cast<std::size_t>(i)]});
    }
    Board(g, values);
    // Score and coins run on from case to case because the same game is reused, so each case
    // compares differences.
    const int score = g->score, coins = g->coin;
    EXPECT_TRUE(g->Move(c.move));
    EXPECT_EQ(c.column ? Column(g, 0) : Row(g, 0), c.after);
    EXPECT_EQ(g->score - score, c.score);
    EXPECT_EQ(g->coin - coins, c.coins);
    EXPECT_EQ(LabelText(g->_text_Score), std::to_string(g->score));
  }
}

TEST_F(Game2048Test, AMoveThatChangesNothingAddsNoTileAndOneThatDoesAddsOne) {
  Game* g = Open();
  // The row 2 4 8 16 is already at the top and has no equal neighbours, so up can neither slide
  // nor merge anything. Its sum, 30, is the baseline for spotting an added tile.
  Board(g, {{{0, 0, 2}}, {{1, 0, 4}}, {{2, 0, 8}}, {{3, 0, 16}}});
  Step();
  PressKey(KeyCode::UpArrow);
  Step(6);
  EXPECT_EQ(Tiles(), 4);
  EXPECT_EQ(Sum(g), 30);
  EXPECT_EQ(g->gameState, Game::GameStates::waitingForInput);
  PressKey(KeyCode::DownArrow);
  // Six frames leave room for the slide to finish and the new tile to be placed.
  Step(6);
  EXPECT_EQ(Tiles(), 5);
  // Sliding keeps the sum at 30, so whatever exceeds it is the value of the new tile. That tile
  // cannot disturb row 3, which the four old ones fill.
  const int added = Sum(g) - 30;
  EXPECT_TRUE(added == 2 || added == 4) << added;
  EXPECT_EQ(Row(g, 3), (std::vector<int>{2, 4, 8, 16}));
}

TEST_F(Game2048Test, AFullBoardEndsOnlyWithoutEqualNeighbours) {
  Game* g = Open();
  // Doubles the value cell by cell along the rows, from 2 at (0, 0) to 65536 at (3, 3). All
  // sixteen values differ, so the only equal pair is one a case puts in.
  auto fill = [g] {
    int v = 2;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x, v *= 2) g->grid[x][y] = v;
  };
  struct Case {
    const char* what;
    int x, y;  // the cell given the value of (0, 0), or -1 for none
    bool ended;
  };
  for (const Case& c : {Case{"a pair in a row", 1, 0, false}, Case{"a pair in a column", 0, 1, false},
                        Case{"no pair", -1, -1, true}}) {
    SCOPED_TRACE(c.what);
    // Without this, a "Game Over" logged by an earlier case could satisfy or spoil the check
    // below.
    Debug::ClearEntries();
    fill();
    if (c.x >= 0) g->grid[c.x][c.y] = g->grid[0][0];
    // The check for a finished game has to be read-only, so a copy of the grid is kept to compare
    // afterwards.
    int before[4][4];
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 4; ++y) before[x][y] = g->grid[x][y];
    EXPECT_EQ(g->gameEnded(), c.ended);
    EXPECT_EQ(Logged(LogLevel::Info, "Game Over"), c.ended);
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 4; ++y) EXPECT_EQ(g->grid[x][y], before[x][y]) << x << "," << y;
  }
  // An empty cell keeps the game going whatever the neighbours.
  fill();
  g->grid[2][2] = 0;
  EXPECT_FALSE(g->gameEnded());
}

TEST_F(Game2048Test, ANewTileIsATwoBelowPointNineAndTakesTheListedEmptyCell) {
  Game* g = Open();
  Board(g, {{{0, 0, 8}}});
  Step();
  // The first argument picks the value, the second is an index into the cells still empty. The
  // list shrinks with each placement: after (1, 0) is taken, index 2 means (0, 1).
  g->placeNewTile(0.899f, 0);  // the first empty cell, row by row: (1, 0)
  g->placeNewTile(0.9f, 2);    // then (2, 0), (3, 0), (0, 1)
  EXPECT_EQ(g->grid[1][0], 2);
  EXPECT_EQ(g->grid[0][1], 4);
  // Tile objects are named by column and row, so "0_1" is column 0, row 1.
  GameObject* tile = GameObject::Find("0_1");
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->GetComponent<Tile>()->value, 4);
  EXPECT_EQ(tile->GetComponent<Renderer>()->sharedMaterial()->name(), "4");
  // The new tile starts at zero scale and grows to the full tile size during the entry tween.
  EXPECT_EQ(tile->transform()->localScale(), Vector3::zero());
  EXPECT_EQ(tile->CompareTag("Tile"), true);
  Step(24);  // the entry tween: 0.4 s
  EXPECT_EQ(tile->transform()->localScale(), Vector3(1.0f, 1.0f, 0.1f));
  // A full board takes no tile.
  for (auto& column : g->grid)
    for (int& v : column) v = 2;
  // Index 0 has no cell to refer to here, so the grid must stay as it was: 16 cells of 2 make 32.
  g->placeNewTile(0.0f, 0);
  EXPECT_EQ(Sum(g), 32);
}

TEST_F(Game2048Test, TileMaterialsComeByValueAndAMissingOneKeepsThePrefabs) {
  Game* g = Open();
  // No material exists for 3, so that tile keeps the "2" material it was created with.
  Board(g, {{{0, 0, 2048}}, {{1, 0, 3}}});
  EXPECT_EQ(GameObject::Find("0_0")->GetComponent<Renderer>()->sharedMaterial()->name(), "2048");
  EXPECT_EQ(GameObject::Find("1_0")->GetComponent<Renderer>()->sharedMaterial()->name(), "2");
  for (int v = 2; v <= 131072; v *= 2) EXPECT_NE(Resources::LoadMaterial("Materials/" + std::to_string(v)), nullptr) << v;
}

TEST_F(Game2048Test, ALoneTileSlidesAcrossInThreeFrames) {
  Game* g = Open();
  Board(g, {{{3, 0, 2}}});
  Step();
  GameObject* tile = GameObject::Find("3_0");
  ASSERT_NE(tile, nullptr);
  EXPECT_FLOAT_EQ(tile->transform()->position().x, 2.0f);
  KeyDown(KeyCode::LeftArrow);
  Step();
  KeyUp(KeyCode::LeftArrow);
  Step();  // the release moves the board and starts the slide: its first frame
  // The slide follows a sine ease over three frames. After the first, sin(30 degrees) = 0.5, so
  // the tile has covered half of the way from 2.0 to -1.9 and stands at about 0.05.
  const float e1 = std::sin((1.0f / 3.0f) * std::numbers::pi_v<float> / 2.0f);
  EXPECT_NEAR(tile->transform()->position().x, 2.0f + (-1.9f - 2.0f) * e1, 1e-4f);
  EXPECT_FALSE(tile->GetComponent<TileAnimator>()->isFinished());
  Step(2);
  EXPECT_FLOAT_EQ(tile->transform()->position().x, -1.9f);
  EXPECT_TRUE(tile->GetComponent<TileAnimator>()->isFinished());
  Step(3);
  EXPECT_EQ(g->grid[0][0], 2);
  // The tile is looked up again under the name of its new cell, as the old name and pointer belong
  // to the board before the move.
  ASSERT_NE(GameObject::Find("0_0"), nullptr);
  EXPECT_FLOAT_EQ(GameObject::Find("0_0")->transform()->position().x, -1.9f);
  EXPECT_EQ(GameObject::Find("0_0")->transform()->localScale(), Vector3(1.0f, 1.0f, 0.1f));  // the template's
}

TEST_F(Game2048Test, SwipesCountWithinThirtyDegreesOfAnAxis) {
  struct Case {
    float degrees;
    M expected;
  };
  // The angles sit one degree either side of the limits: 29 still counts as right, 31 to 59 belong
  // to no direction, 61 is up. Positive y means up.
  for (const Case& c : {Case{0.0f, M::right}, Case{29.0f, M::right}, Case{31.0f, M::none}, Case{45.0f, M::none},
                        Case{59.0f, M::none}, Case{61.0f, M::up}, Case{90.0f, M::up}, Case{180.0f, M::left},
                        Case{-90.0f, M::down}, Case{-29.0f, M::right}}) {
    const float r = c.degrees * std::numbers::pi_v<float> / 180.0f;
    EXPECT_EQ(Game::Classify(Vector2(std::cos(r), std::sin(r))), c.expected) << c.degrees;
  }
  // A zero vector has no angle, so it must give no move.
  EXPECT_EQ(Game::Classify(Vector2::zero()), M::none);
}

TEST_F(Game2048Test, OneDragIsOneMoveAndAShortOneUpMovesUp) {
  Game* g = Open();
  struct Case {
    const char* what;
    Vector2 from, to;
    bool moves;
  };
  for (const Case& c : {Case{"3 pixels up", {240.0f, 300.0f}, {240.0f, 303.0f}, true},
                        Case{"no length", {240.0f, 300.0f}, {240.0f, 300.0f}, false},
                        Case{"45 degrees", {100.0f, 100.0f}, {200.0f, 200.0f}, false}}) {
    SCOPED_TRACE(c.what);
    // The tile starts in the bottom row of column 1, so it can be at (1, 0) only after a move up.
    Board(g, {{{1, 3, 2}}});
    Step();
    const int moves = g->move;
    QueueTouch(0, TouchPhase::Began, c.from.x, c.from.y);
    Step();
    // The halfway point is sent in a frame of its own: a drag in progress must not count as a move
    // in addition to the one at its end.
    QueueTouch(0, TouchPhase::Moved, (c.from.x + c.to.x) / 2, (c.from.y + c.to.y) / 2);
    Step();
    QueueTouch(0, TouchPhase::Ended, c.to.x, c.to.y);
    Step(8);
    EXPECT_EQ(g->move - moves, c.moves ? 1 : 0);
    EXPECT_EQ(g->grid[1][0] == 2, c.moves);
  }
}

TEST_F(Game2048Test, TheBestLabelShowsTheStoredBestWhichMovesAtGameOverAndOnLeaving) {
  // The stored best has to be in place before the scene opens, because the label is filled from it
  // then.
  PlayerPrefs::SetInt("hiscore", 100);
  Game* g = Open();
  EXPECT_EQ(LabelText(g->_text_Best), "100");
  Board(g, {{{0, 0, 64}}, {{1, 0, 64}}});
  g->score = 90;
  g->Move(M::left);  // +64: the score passes the best, the label does not
  EXPECT_EQ(g->score, 154);
  EXPECT_EQ(LabelText(g->_text_Score), "154");
  EXPECT_EQ(LabelText(g->_text_Best), "100");
  // Setting the state by hand skips playing to a full board; the next frame does the game-over
  // work, storing the best and showing the panel.
  g->gameState = Game::GameStates::over;
  Step();
  EXPECT_EQ(PlayerPrefs::GetInt("hiscore"), 154);
  EXPECT_TRUE(g->Game_Over->activeSelf());
  EXPECT_EQ(LabelText(g->_text_Best), "100");
  g->RestartGame();
  EXPECT_EQ(LabelText(g->_text_Best), "154");
  EXPECT_FALSE(g->Game_Over->activeSelf());

  // Leaving stores a beaten best too.
  NoInterstitials();
  // 300 beats the 154 stored above, so leaving has to write it even though this round never
  // reached game over.
  g->score = 300;
  g->ExitGame();
  EXPECT_EQ(PlayerPrefs::GetInt("hiscore"), 300);
}

TEST_F(Game2048Test, RestartingFromGameOverPaysNothingLeavingFromItPays) {
  NoInterstitials();
  Game* g = Open();
  // The purse is read before any coins are set, so later checks see only what the game paid.
  const int purse = Coins();
  g->coin = 7;
  g->gameState = Game::GameStates::over;
  Step();
  EXPECT_EQ(LabelText(g->_text_over_coin), "7");
  // Restarting drops the 7 coins: the counter returns to 0 and the purse stays unchanged.
  g->RestartGame();
  Step(2);
  EXPECT_EQ(Coins(), purse);
  EXPECT_EQ(g->coin, 0);
  EXPECT_EQ(Tiles(), 2);
  g->coin = 9;
  g->gameState = Game::GameStates::over;
  Step();
  g->ExitGame();
  EXPECT_EQ(Coins(), purse + 9);
  Step();
  EXPECT_EQ(Scene(), "SelectLittleGameScene");
}

TEST_F(Game2048Test, TheBottomBannerShowsWhileTheGameIsUp) {
  NoInterstitials();
  Open();
  Step(3);
  ASSERT_NE(Ads()->bannerViewDown, nullptr);
  EXPECT_TRUE(Ads()->bannerViewDown->visible());
  Find<Game>()->ExitGame();
  Step(3);
  EXPECT_EQ(Scene(), "SelectLittleGameScene");
  // Either outcome passes: the banner view is gone, or it still exists but is hidden.
  EXPECT_FALSE(Ads()->bannerViewDown && Ads()->bannerViewDown->visible());
}

// The exit rule, on 2048's leave.
TEST_F(Game2048Test, AReadyInterstitialShowsOnceAtTheFirstLeaveAndItsClosePays) {
  KeepInterstitialsOpen();
  Game* g = Open();
  const int purse = Coins();
  g->coin = 5;
  g->ExitGame();
  EXPECT_EQ(Shows(), 1);
  EXPECT_FALSE(g->is_ads_show);
  // While the interstitial is open, neither another call nor a held back key may show a second
  // one, pay, or change the scene.
  g->ExitGame();  // a second request before the close
  KeyDown(KeyCode::Escape);
  Step(5);  // the back key held
  KeyUp(KeyCode::Escape);
  Step();
  EXPECT_EQ(Shows(), 1);
  EXPECT_EQ(Coins(), purse);
  EXPECT_EQ(Scene(), "Game2048");
  // The close itself pays and loads the menu scene, with no frame in between. The ten frames after
  // it show that the 5 coins are paid only once.
  CloseInterstitial();
  EXPECT_EQ(Coins(), purse + 5);
  EXPECT_EQ(Scene(), "SelectLittleGameScene");
  Step(10);
  EXPECT_EQ(Coins(), purse + 5);

  // The next visit offers again.
  Enter("Game2048");
  Step(3);
  Find<Game>()->ExitGame();
  EXPECT_EQ(Shows(), 2);
}

TEST_F(Game2048Test, AControllerGoneBeforeTheClosePaysNothingAndLoadsNothing) {
  KeepInterstitialsOpen();
  Game* g = Open();
  const int purse = Coins();
  g->coin = 5;
  g->ExitGame();
  ASSERT_EQ(Shows(), 1);
  Object::Destroy(g->gameObject());
  Step();
  // The destroyed controller must have removed its close handler; otherwise the close would call
  // into an object that no longer exists.
  EXPECT_TRUE(Ads()->InterstitialClosed.empty());
  CloseInterstitial();
  EXPECT_EQ(Coins(), purse);
  EXPECT_EQ(Scene(), "Game2048");
}

TEST_F(Game2048Test, WithNoInterstitialReadyTheLeavePaysAndGoesAtOnce) {
  NoInterstitials();
  Game* g = Open();
  const int purse = Coins();
  g->coin = 3;
  // The back key stays down for five frames, yet the 3 coins may be paid only once.
  KeyDown(KeyCode::Escape);
  Step(5);
  EXPECT_EQ(Shows(), 0);
  EXPECT_EQ(Coins(), purse + 3);
  EXPECT_EQ(Scene(), "SelectLittleGameScene");
}

}  // namespace
