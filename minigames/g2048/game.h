#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "minigames/little_game_exit.h"

#include <array>
#include <string>

class GameObject;
class UILabel;

// The 2048 board of "Game2048": a 4 x 4 grid of powers of two moved by arrow keys or swipes, merges that
// score and win coins, one new tile after every move that changes the board, the stored best score, and the
// way out that pays the run's coins.
class Game : public Behaviour {
 public:
  enum class GameStates { loaded = 0, waitingForInput = 1, checkAnimation = 2, check = 3, over = 4 };
  enum class Movement { none = 0, left = 1, right = 2, up = 3, down = 4 };

  static constexpr int SIZE = 4;

  Prefab slider;  // a tile
  Prefab cell;    // a background cell
  std::array<Handle<GameObject>, SIZE * SIZE> cells{};
  int grid[SIZE][SIZE] = {};  // [x][y]: x the column from the left, y the row from the top; 0 is empty
  int score = 0;
  int best = 0;
  int coin = 0;
  int move = 0;
  int lowestNewTileValue = 2;
  int highestNewTileValue = 4;
  float horizontalSpacing = -1.9f;
  float verticalSpacing = 2.0f;
  float tileSize = 1.0f;
  float spacing = 0.3f;
  Handle<GameObject> slider1;
  GameStates gameState = GameStates::loaded;
  Movement movement = Movement::none;
  bool success = false;
  bool animationFinished = false;
  Vector2 firstPressPos, secondPressPos, currentSwipe;
  bool solver = false;
  // For r quarter turns and a cell (x, y) of the turned board, that cell on the unturned board.
  Vector2 rotMatrix[4][SIZE][SIZE] = {};
  Handle<UILabel> _text_Best, _text_coin, _text_Score;
  Handle<GameObject> Game_Over;
  Handle<UILabel> _text_over_coin;
  bool is_ads_show = true;

  static void RegisterMethods(MethodTable& t);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void RestartGame();
  void ExitGame();
  void AdsCall();
  void ExitLittleGame();
  void EarnCoin();
  void SmartBanner();

  // A move on the board as it stands; true when it changed the board.
  bool Move(Movement m);
  bool gameEnded();
  // A new tile: none on a full board; r (0..0.99) below 0.9 gives the common value, else the rare one, on
  // the pick-th empty cell listed row by row from the top. generateRandomTile draws both.
  void generateRandomTile();
  void placeNewTile(float r, int pick);
  void showTheGrid();
  void ChangeLabel();
  void clearBoard();

  // Coins of a merge of two tiles of value v.
  static int CoinsFor(int v);
  // The swipe direction's move (none for 30 to 60 degrees off the axes or no length).
  static Movement Classify(Vector2 swipe);
  Vector3 CellPosition(int x, int y, float z) const;

 private:
  void readInput();
  bool moveUp(int rot);
  bool slideArray(int col, int rot);
  int findTarget(int col, int rows, int stop) const;
  void rotateBoard();
  void animateTiles();
  bool allTilesFinished() const;
  void showGameOver();

  LittleGameExit exit_;
};
