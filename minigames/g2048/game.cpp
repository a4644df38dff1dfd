/*
 * Runs a sliding-number board as a state machine that Update steps once a frame: fill, wait for
 * input, slide, wait for the animation, rebuild the tiles, then go on or end. The integer grid
 * decides everything; the tile objects are its picture, found by cell names such as "2_1". Slides
 * are worked out upwards only: Move turns the grid, moveUp slides it, and further turns bring it
 * back, while rotMatrix tells which screen cell a turned one stands for. Score and coins grow with
 * merges, and the coins are paid out on leaving.
 */
#include "minigames/g2048/game.h"

#include "core/scene_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/debug/log.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/prefs/player_prefs.h"
#include "engine/random/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/ui_label.h"
#include "minigames/g2048/tile.h"
#include "minigames/g2048/tile_animator.h"

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kTileTag = "Tile";
constexpr const char* kBestKey = "hiscore";

std::string CellName(int x, int y) { return std::to_string(x) + "_" + std::to_string(y); }

// new[x][y] := old[y][SIZE - 1 - x]: a quarter turn clockwise on screen, the top-left cell to the top right.
template <class T>
void QuarterTurn(T (&a)[Game::SIZE][Game::SIZE]) {
  // Works from a copy, because writing in place would overwrite cells still to be read.
  T old[Game::SIZE][Game::SIZE];
  for (int x = 0; x < Game::SIZE; ++x)
    for (int y = 0; y < Game::SIZE; ++y) old[x][y] = a[x][y];
  for (int x = 0; x < Game::SIZE; ++x)
    for (int y = 0; y < Game::SIZE; ++y) a[x][y] = old[y][Game::SIZE - 1 - x];
}

void SetLabel(const Handle<UILabel>& label, int value) {
  if (UILabel* l = label.get()) l->SetText(std::to_string(value));
}

}  // namespace

void Game::RegisterMethods(MethodTable& t) {
  t.Add("RestartGame", &Game::RestartGame);
  t.Add("ExitGame", &Game::ExitGame);
}

Vector3 Game::CellPosition(int x, int y, float z) const {
  // Row 0 is the top one, so y is subtracted while x is added.
  return Vector3(horizontalSpacing + (tileSize + spacing) * static_cast<float>(x),
                 verticalSpacing - (tileSize + spacing) * static_cast<float>(y), z);
}

void Game::Start() {
  movement = Movement::none;
  move = 0;
  for (auto& column : grid)
    for (int& v : column) v = 0;
  score = 0;
  coin = 0;
  best = PlayerPrefs::GetInt(kBestKey, 0);
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      GameObject* c = Instantiate(cell, CellPosition(x, y, -0.1f), Quaternion::identity());
      // The prefab's name stays in front, which keeps these backgrounds apart from the tiles that
      // slideArray finds by the bare cell name.
      if (c) c->SetName(c->name() + CellName(x, y));
      cells[static_cast<std::size_t>(y * SIZE + x)] = c;
    }
  }
  solver = false;
  for (int r = 0; r < 4; ++r) {
    for (int x = 0; x < SIZE; ++x)
      for (int y = 0; y < SIZE; ++y) rotMatrix[r][x][y] = Vector2(static_cast<float>(x), static_cast<float>(y));
    // Coordinates are turned by the same function as the grid, so after r turns entry [x][y] holds
    // the original cell of the value now lying there.
    for (int turn = 0; turn < r; ++turn) QuarterTurn(rotMatrix[r]);
  }
  gameState = GameStates::loaded;
  ChangeLabel();
  SmartBanner();
}

void Game::OnDestroy() {
  exit_.Release(this, &Game::AdsCall);
  if (MobileAdsManager* ads = MobileAdsManager::Instance->get()) ads->HideBannerAds();
}

void Game::SmartBanner() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance->get()) ads->ShowBannerAds(BannerAnchor::LowerCenter);
}

void Game::Update() {
  if (Input::GetKey(KeyCode::Escape)) ExitGame();
  switch (gameState) {
    case GameStates::loaded:
      clearBoard();
      generateRandomTile();
      generateRandomTile();
      gameState = GameStates::waitingForInput;
      break;
    case GameStates::waitingForInput:
      readInput();
      if (movement != Movement::none) {
        // The result is kept in success until the animation is over; a slide that changes nothing
        // then passes through check without adding a tile.
        success = Move(movement);
        animateTiles();
        gameState = GameStates::checkAnimation;
      }
      break;
    case GameStates::checkAnimation:
      if (allTilesFinished()) gameState = GameStates::check;
      break;
    case GameStates::check:
      if (success) {
        showTheGrid();
        generateRandomTile();
        success = false;
      }
      // Cleared here, or the next waiting frame would repeat the same slide.
      movement = Movement::none;
      gameState = gameEnded() ? GameStates::over : GameStates::waitingForInput;
      break;
    case GameStates::over:
      showGameOver();
      break;
  }
}

void Game::showGameOver() {
  if (GameObject* panel = Game_Over.get()) panel->SetActive(true);
  SetLabel(_text_over_coin, coin);
  // This state is entered every frame while the panel is up; raising best along with the stored
  // value means the record is written once.
  if (score > best) {
    PlayerPrefs::SetInt(kBestKey, score);
    best = score;
  }
}

// Expects a vector of length 1. (0.3, 0.95) is up, but (0.6, 0.8) is none, since neither part is
// under 0.5 and the swipe is too diagonal. A zero vector is none as well.
Game::Movement Game::Classify(Vector2 swipe) {
  const float x = swipe.x, y = swipe.y;
  if (y > 0.0f && x > -0.5f && x < 0.5f) return Movement::up;
  if (y < 0.0f && x > -0.5f && x < 0.5f) return Movement::down;
  if (y > -0.5f && y < 0.5f && x < 0.0f) return Movement::left;
  if (y > -0.5f && y < 0.5f && x > 0.0f) return Movement::right;
  return Movement::none;
}

void Game::readInput() {
  if (Input::GetKeyUp(KeyCode::UpArrow)) movement = Movement::up;
  else if (Input::GetKeyUp(KeyCode::DownArrow)) movement = Movement::down;
  else if (Input::GetKeyUp(KeyCode::LeftArrow)) movement = Movement::left;
  else if (Input::GetKeyUp(KeyCode::RightArrow)) movement = Movement::right;

  auto swipe = [this] {
    currentSwipe = (secondPressPos - firstPressPos).normalized();
    // An unclear swipe leaves a direction already set by a key in place.
    if (const Movement m = Classify(currentSwipe); m != Movement::none) movement = m;
  };
  if (Input::touchCount() > 0) {
    const Touch t = Input::GetTouch(0);
    if (t.phase == TouchPhase::Began) firstPressPos = t.position;
    if (t.phase == TouchPhase::Ended) {
      secondPressPos = t.position;
      swipe();
    }
  }
  const Vector3 mouse = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) firstPressPos = Vector2(mouse.x, mouse.y);
  if (Input::GetMouseButtonUp(0)) {
    secondPressPos = Vector2(mouse.x, mouse.y);
    swipe();
  }
}

bool Game::Move(Movement m) {
  int before = 0, layer = 0, after = 0;
  switch (m) {
    case Movement::up: break;
    // One clockwise turn brings the left column to the top, so sliding up is then sliding left. In
    // each case the turns before and after add up to four, which restores the grid, and layer
    // equals the turns made before.
    case Movement::left: before = 1, layer = 1, after = 3; break;
    case Movement::right: before = 3, layer = 3, after = 1; break;
    case Movement::down: before = 2, layer = 2, after = 2; break;
    case Movement::none: return false;
  }
  for (int i = 0; i < before; ++i) rotateBoard();
  const bool changed = moveUp(layer);
  for (int i = 0; i < after; ++i) rotateBoard();
  return changed;
}

void Game::rotateBoard() { QuarterTurn(grid); }

bool Game::moveUp(int rot) {
  ++move;
  bool changed = false;
  // slideArray stands first in the expression so that it runs for every column, even once changed
  // is true.
  for (int x = 0; x < SIZE; ++x) changed = slideArray(x, rot) || changed;
  return changed;
}

// Slides one column upwards, nearest tile first. The cells above stop hold finished merges, so a
// tile made in this move cannot merge again: 2, 2, 2, 2 becomes 4, 4 and not 8.
bool Game::slideArray(int col, int rot) {
  bool changed = false;
  int stop = 0;
  for (int rows = 0; rows < SIZE; ++rows) {
    if (grid[col][rows] == 0) continue;
    const int t = findTarget(col, rows, stop);
    if (t == rows) continue;
    if (grid[col][t] != 0) {
      // Both amounts go by one tile's value before the two are added: a pair of 16s gives 16
      // points and 1 coin.
      score += grid[col][t];
      coin += CoinsFor(grid[col][t]);
      ChangeLabel();
      stop = t + 1;
    }
    // One addition covers both cases: an empty target takes the value over, an equal one doubles.
    grid[col][t] += grid[col][rows];
    grid[col][rows] = 0;
    changed = true;
    const Vector2 from = rotMatrix[rot][col][rows];
    const Vector2 to = rotMatrix[rot][col][t];
    const int fx = static_cast<int>(from.x), fy = static_cast<int>(from.y);
    // Tiles bear the name of the cell they had before the slide until showTheGrid replaces them,
    // so the starting cell finds the object to animate.
    if (GameObject* tile = GameObject::Find(CellName(fx, fy))) {
      if (auto* a = tile->GetComponent<TileAnimator>())
        a->setPosition(CellPosition(fx, fy, -0.2f),
                       CellPosition(static_cast<int>(to.x), static_cast<int>(to.y), -0.2f));
    }
  }
  return changed;
}

int Game::findTarget(int col, int rows, int stop) const {
  if (rows == 0) return 0;
  for (int t = rows - 1; t >= 0; --t) {
    // The first filled cell above ends the search: an equal one is the target, otherwise the cell
    // just below it, which can be the tile's own place and then means no movement.
    if (grid[col][t] != 0) return grid[col][t] == grid[col][rows] ? t : t + 1;
    if (t == stop) return t;
  }
  return 0;
}

int Game::CoinsFor(int v) {
  switch (v) {
    case 16: return 1;
    case 32: return 2;
    case 64: return 2;
    case 128: return 4;
    case 256: return 5;
    case 512: return 20;
    case 1024: return 40;
    case 2048: return 80;
    case 4096: return 160;
    case 8192: return 320;
    default: return 0;
  }
}

void Game::animateTiles() {
  animationFinished = false;
  for (GameObject* go : GameObject::FindGameObjectsWithTag(kTileTag)) {
    if (auto* a = go->GetComponent<TileAnimator>()) a->animatePositionChange();
  }
}

bool Game::allTilesFinished() const {
  for (GameObject* go : GameObject::FindGameObjectsWithTag(kTileTag)) {
    // A tile already due for destruction must not hold up the game.
    if (go->markedForDestroy()) continue;
    if (auto* a = go->GetComponent<TileAnimator>(); a && !a->isFinished()) return false;
  }
  return true;
}

void Game::clearBoard() {
  for (auto& column : grid)
    for (int& v : column) v = 0;
  for (GameObject* go : GameObject::FindGameObjectsWithTag(kTileTag)) Object::Destroy(go);
}

void Game::showTheGrid() {
  // After a merge two objects lie on one cell, so all are discarded and one is made for each
  // filled cell with its new value.
  for (GameObject* go : GameObject::FindGameObjectsWithTag(kTileTag)) Object::Destroy(go);
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      if (grid[x][y] == 0) continue;
      GameObject* t = Instantiate(slider, CellPosition(x, y, -0.2f), Quaternion::Euler(0.0f, 0.0f, 180.0f));
      if (!t) continue;
      t->SetName(CellName(x, y));
      if (auto* tile = t->GetComponent<Tile>()) tile->setValue(grid[x][y]);
      slider1 = t;
    }
  }
}

void Game::generateRandomTile() {
  int empty = 0;
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x) empty += grid[x][y] == 0 ? 1 : 0;
  if (empty == 0) return;
  const float r = Random::Range(0.0f, 0.99f);
  // The integer range leaves out its upper end, so pick is a valid position among the empty cells,
  // which placeNewTile lists in the same order.
  placeNewTile(r, Random::Range(0, empty));
}

void Game::placeNewTile(float r, int pick) {
  std::vector<std::pair<int, int>> empty;
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x)
      if (grid[x][y] == 0) empty.emplace_back(x, y);
  if (empty.empty() || pick < 0 || pick >= static_cast<int>(empty.size())) return;
  // With r spread evenly up to 0.99, about ten in eleven new tiles get the lowest value.
  const int value = r < 0.9f ? lowestNewTileValue : highestNewTileValue;
  const auto [x, y] = empty[static_cast<std::size_t>(pick)];
  GameObject* t = Instantiate(slider, CellPosition(x, y, -0.2f), Quaternion::Euler(0.0f, 0.0f, 180.0f));
  if (t) {
    t->SetName(CellName(x, y));
    if (auto* tile = t->GetComponent<Tile>()) tile->setValue(value);
    t->transform()->SetLocalScale(Vector3::zero());
    if (auto* a = t->GetComponent<TileAnimator>()) a->entryAnimation();
  }
  // Written even if no object could be made, so the rules go by the grid and the next showTheGrid
  // tries to draw the tile.
  grid[x][y] = value;
}

bool Game::gameEnded() {
  // A single empty cell means a move is possible, so neighbours are compared only on a full board.
  for (int x = 0; x < SIZE; ++x)
    for (int y = 0; y < SIZE; ++y)
      if (grid[x][y] == 0) return false;
  auto columnPair = [this] {
    for (int x = 0; x < SIZE; ++x)
      for (int y = 0; y + 1 < SIZE; ++y)
        if (grid[x][y] == grid[x][y + 1]) return true;
    return false;
  };
  if (columnPair()) return false;
  // A quarter turn makes rows into columns, so the same test finds pairs side by side. The three
  // turns after it restore the grid before either return.
  rotateBoard();
  const bool rowPair = columnPair();
  for (int i = 0; i < 3; ++i) rotateBoard();
  if (rowPair) return false;
  Debug::Log("Game Over");
  return true;
}

void Game::ChangeLabel() {
  SetLabel(_text_Score, score);
  SetLabel(_text_coin, coin);
  // Shows the stored best, so a higher running score appears here only after it has been saved.
  SetLabel(_text_Best, PlayerPrefs::GetInt(kBestKey, 0));
}

void Game::RestartGame() {
  coin = 0;
  score = 0;
  clearBoard();
  // The two starting tiles are placed by the next Update, which sees this state.
  gameState = GameStates::loaded;
  ChangeLabel();
  if (GameObject* panel = Game_Over.get(); panel && panel->activeSelf()) panel->SetActive(false);
}

void Game::ExitGame() {
  // Update calls this on every frame the key is held, so repeats have to end here.
  if (!exit_.First()) return;
  if (score > best) PlayerPrefs::SetInt(kBestKey, score);
  // If the offer is taken up, AdsCall finishes the exit later; otherwise it goes on at once.
  if (exit_.Offer(this, &Game::AdsCall, is_ads_show)) {
    is_ads_show = false;
    return;
  }
  ExitLittleGame();
}

void Game::AdsCall() {
  if (exit_.Closed(this, &Game::AdsCall)) ExitLittleGame();
}

void Game::ExitLittleGame() {
  // The coins are handed over before the scene change is requested.
  EarnCoin();
  SceneManager::LoadScene("SelectLittleGameScene");
}

void Game::EarnCoin() {
  if (SceneStatusController* s = SceneStatusController::GetSingleton()) s->ChangeCurrentCoin(coin);
}
