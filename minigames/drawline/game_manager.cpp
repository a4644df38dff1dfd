/*
 * Builds a board of cells with paired dots, turns pointer drags into lines between them, and ends
 * the level on success or timeout. Awake picks the mission and level from GameDrawLineData;
 * OnEnable then builds the board and starts the countdown. Update passes the pointer to RayCast,
 * which finds the cell and hands it to GridCellClickBegan or GridCellClickMoved; Release ends a
 * drag. These share currentLine, currentGridCell and previousGridCell, while gridCells is indexed
 * by cell number and gridLines by pair number. CheckLevelComplete advances the shared progress and
 * asks for the next scene.
 */
#include "minigames/drawline/game_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/debug/log.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/time/time.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_slider.h"
#include "minigames/drawline/black_area.h"
#include "minigames/drawline/find_child_by_tag.h"
#include "minigames/drawline/grid_cell.h"
#include "minigames/drawline/levels_manager.h"
#include "minigames/drawline/line.h"
#include "minigames/drawline/mission.h"
#include "minigames/drawline/timer2.h"
#include "minigames/drawline/ui_events.h"
#include "minigames/game_draw_line_data.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// ShowLabels reads the best cup count under this key and CheckLevelComplete writes it; a changed
// key would lose sight of the stored best.
constexpr const char* kCupKey = "GameDrawLineCup";
constexpr const char* kBuildFailure =
    "Make sure you have selected a level, and there are no empty references in GameManager component";

// A step of the level build that cannot go on; caught by CreateNewLevel.
struct BuildFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Turns a null pointer into a BuildFailure, so the build steps can chain lookups without their own
// error paths. Called outside CreateNewLevel's try block, it would let the exception escape.
template <class T>
T* Need(T* p, const char* what) {
  if (!p) throw BuildFailure(what);
  return p;
}

void SetLabel(const Handle<UILabel>& label, int value) {
  if (UILabel* l = label.get()) l->SetText(std::to_string(value));
}

Transform* FindTransform(const char* name) {
  GameObject* go = GameObject::Find(name);
  return go ? go->transform() : nullptr;
}

}  // namespace

void GameManager::Awake() {
  InitData();
  if (GameObject* time = GameObject::Find("Time")) timer = time->GetComponent<Timer2>();
  if (GameObject* sources = GameObject::Find("AudioSources")) {
    const auto all = sources->GetComponents<AudioSource>();
    // Effects use the second audio source on the object; with fewer than two, the handle is left
    // as it was.
    if (all.size() > 1) effectsAudioSource = all[1];
  }
}

// Mission objects are named from 1 while Current_Big_Level counts from 0, so value 0 finds
// "Mission-1". The level number is copied here, so the later increment in CheckLevelComplete does
// not change the level this object builds.
void GameManager::InitData() {
  const int mission = GameDrawLineData::Current_Big_Level;
  if (GameObject* parent = obj_value.get()) {
    if (Transform* t = parent->transform()->Find("Mission-" + std::to_string(mission + 1)))
      Mission::wantedMission = Handle<Mission>(t->gameObject()->GetComponent<Mission>());
  }
  if (Mission* wanted = Mission::wantedMission->get()) {
    // CheckLevelComplete compares against this count to decide when the mission is finished.
    if (LevelsManager* levels = wanted->levelsManagerComponent.get())
      GameDrawLineData::Current_Big_Level_Count = static_cast<int>(levels->levels.size());
  }
  wantlevel_id = GameDrawLineData::Wantlevel_id;
  Debug::Log(std::to_string(mission) + "=======InitLevel===========" + std::to_string(wantlevel_id));
}

void GameManager::OnEnable() {
  ShowLabels();
  BoardStart();
  StartCoroutine(EheckGameOver());
}

void GameManager::OnDisable() {
  if (Timer2* t = timer.get()) t->Stop();
}

void GameManager::ShowLabels() {
  SetLabel(cup1, GameDrawLineData::Current_Cup);
  SetLabel(cup2_best, PlayerPrefs::GetInt(kCupKey, 0));
  SetLabel(coin, GameDrawLineData::Current_Coin);
}

// Scene objects are looked up only while their handles are empty, so scene references already set
// are kept. Row and column counts must be settled before CreateNewLevel, which divides the board
// by them.
void GameManager::BoardStart() {
  if (!grid) grid = GameObject::Find("Grid");
  if (!gridContentsTransform && grid) gridContentsTransform = grid->transform()->Find("Contents");
  if (!gridTopPivotTransform) gridTopPivotTransform = FindTransform("GridTopPivot");
  if (!gridBottomPivotTransform) gridBottomPivotTransform = FindTransform("GridBottomPivot");
  if (!gridLinesTransfrom) gridLinesTransfrom = FindTransform("GridLines");

  if (Mission* wanted = Mission::wantedMission->get()) {
    numberOfRows = wanted->rowsNumber;
    numberOfColumns = wanted->colsNumber;
  }
  if (GameObject* board = grid.get()) {
    board->SetName(std::to_string(numberOfRows.get()) + "x" + std::to_string(numberOfColumns.get()) + "-Grid");
  } else {
    Debug::LogError("The board object 'Grid' is missing");
  }
  if (Transform* top = gridTopPivotTransform.get(); top && gridBottomPivotTransform) {
    const Vector3 a = top->position(), b = gridBottomPivotTransform->position();
    // Absolute differences make the size positive whichever way the pivots lie: corners (-3, 4)
    // and (3, -4) give 6 by 8.
    gridSize = Vector2(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
  }
  CreateNewLevel();
}

// The order matters: old objects go first, then the cells are made, then the pairs, which look up
// cells by index. The timer and isRunning are reached only if every build step succeeded.
void GameManager::CreateNewLevel() {
  try {
    ResetGameContents();
    BuildTheGrid();
    SettingUpPairs();
    if (Timer2* t = timer.get()) {
      t->Stop();
      t->Start();
    }
    isRunning = true;
  } catch (const BuildFailure&) {
    // The text inside the exception is dropped; the log gets the same fixed message for every
    // failed step.
    Debug::LogError(kBuildFailure);
  }
}

// Old cells and lines are found by tag, not through gridCells or gridLines, so their templates
// must carry these tags to be removed.
void GameManager::ResetGameContents() {
  for (GameObject* go : GameObject::FindGameObjectsWithTag("GridCell")) Object::Destroy(go);
  for (GameObject* go : GameObject::FindGameObjectsWithTag("GridLine")) Object::Destroy(go);
}

void GameManager::BuildTheGrid() {
  Transform* top = Need(gridTopPivotTransform.get(), "pivot");
  Need(gridBottomPivotTransform.get(), "pivot");
  Transform* contents = Need(gridContentsTransform.get(), "contents");
  const int rows = numberOfRows, columns = numberOfColumns;
  if (rows <= 0 || columns <= 0) throw BuildFailure("grid size");
  // Cells fill the board exactly: a 6 by 8 board with 4 columns and 8 rows gives cells 1.5 wide
  // and 1 high.
  const float w = gridSize.x / static_cast<float>(columns), h = gridSize.y / static_cast<float>(rows);
  const Vector3 corner = top->position();
  gridCells = std::vector<Handle<GridCell>>(static_cast<std::size_t>(rows * columns));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // Cells are numbered row by row from 0. With 5 columns, row 2, column 3 is index 13, and the
      // object is named "GridCell-14".
      const int index = r * columns + c;
      // Half a cell is added so that the position is the cell's centre; rows run downwards from
      // the top pivot, hence the minus signs.
      const Vector3 at(corner.x + w * static_cast<float>(c) + w / 2.0f, corner.y - h * static_cast<float>(r) - h / 2.0f,
                       gridCellZPosition);
      GameObject* go = Need(Instantiate(gridCellPrefab, at, Quaternion::identity(), nullptr), "cell template");
      GridCell* cell = Need(go->GetComponent<GridCell>(), "cell template");
      cell->index = index;
      cell->DefineAdjacents(r, c);
      // The scale is set while the cell has no parent, so it is a world size; attaching with true
      // then keeps that size and position under the contents object.
      go->transform()->SetLocalScale(Vector3(w, h, 1.0f));
      go->transform()->SetParent(contents, true);
      go->SetName("GridCell-" + std::to_string(index + 1));
      gridCells.get()[static_cast<std::size_t>(index)] = cell;
    }
  }
}

// Needs the cells from BuildTheGrid. For each pair it marks two cells, puts a dot in each and
// creates one line, so pair p, colour p and line p share an index.
void GameManager::SettingUpPairs() {
  Mission* wanted = Need(Mission::wantedMission->get(), "mission");
  LevelsManager* levels = Need(wanted->levelsManagerComponent.get(), "levels");
  // Level numbers start at 1, so 1 picks levels[0]; 0 or a number past the end stops the build.
  if (wantlevel_id < 1 || static_cast<std::size_t>(wantlevel_id) > levels->levels.size())
    throw BuildFailure("level number");
  // Kept after the build because GridCellClickMoved takes the connected sprites from it.
  currentLevel = levels->levels[static_cast<std::size_t>(wantlevel_id - 1)];
  const Level& level = *currentLevel.get();
  gridLines = std::vector<Handle<Line>>(level.dotsPairs.size());
  const auto& cells = gridCells.get();
  float s = 0.0f;
  for (std::size_t p = 0; p < level.dotsPairs.size(); ++p) {
    // Each pair needs its own colour, so a level with more pairs than colours stops here.
    if (p >= color_cell.size()) throw BuildFailure("colours");
    const Level::DotsPair& pair = level.dotsPairs[p];
    const Color C = color_cell[p];
    // The number on a dot gets the opposite colour at full opacity: (0.2, 0.6, 1.0) becomes (0.8,
    // 0.4, 0.0).
    const Color inverse(1.0f - C.r, 1.0f - C.g, 1.0f - C.b, 1.0f);
    const int dots[2] = {pair.firstDot.index, pair.secondDot.index};
    for (int d = 0; d < 2; ++d) {
      const int at = dots[d];
      if (at < 0 || static_cast<std::size_t>(at) >= cells.size()) throw BuildFailure("dot index");
      GridCell* cell = Need(cells[static_cast<std::size_t>(at)].get(), "cell");
      cell->gridLineIndex = static_cast<int>(p);
      cell->elementPairIndex = static_cast<int>(p);
      cell->topBackgroundColor = C;
      cell->isEmpty = false;
      // Each dot targets the other, so a line can start at either end: for dots 3 and 11, cell 3
      // targets 11 and cell 11 targets 3.
      cell->tragetIndex = dots[1 - d];
      const Vector3 scale = cell->transform()->localScale();
      // The longer side over the shorter, so never below 1: a cell of 1.5 by 1 gives 1.5 times the
      // factor. The last value also sizes the line and, after the loop, the marker.
      s = std::max(scale.x, scale.y) / std::min(scale.x, scale.y) * cellContentScaleFactor;
      GameObject* dot = Need(Instantiate(cellContentPrefab), "dot template");
      dot->transform()->SetParent(cell->transform(), false);
      dot->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, cellContentZPosition));
      dot->transform()->SetLocalScale(Vector3(s, s, s));
      dot->SetName("Pair" + std::to_string(p + 1) + (d == 0 ? "-FirstElement" : "-SecondElement"));
      if (auto* r = dot->GetComponent<SpriteRenderer>()) {
        r->SetSprite(pair.sprite);
        r->SetColor(C);
      }
      if (Transform* number = dot->transform()->Find("Number")) {
        if (auto* text = number->gameObject()->GetComponent<TextMesh>()) {
          // An empty text is written when numbers are off, so that text already in the template
          // does not show.
          text->SetText(level.showPairsNumber ? std::to_string(p + 1) : std::string());
          text->SetColor(inverse);
        }
      }
    }
    CreateGridLine(s * gridLineWidthFactor, C,
                   "Line " + std::to_string(pair.firstDot.index) + "-" + std::to_string(pair.secondDot.index),
                   static_cast<int>(p));
  }
  Color marker = wanted->missionColor;
  marker.a = draggingElementAlpha;
  CreateDraggingElement(marker, Vector3(s * draggingElementScaleFactor, s * draggingElementScaleFactor, s));
}

// The line goes into the slot of its pair, where the cells' gridLineIndex finds it later.
// SettingUpPairs must have sized gridLines first, as an index outside it is not stored.
void GameManager::CreateGridLine(float lineWidth, Color lineColor, const std::string& name, int index) {
  Transform* parent = Need(gridLinesTransfrom.get(), "lines parent");
  GameObject* board = Need(grid.get(), "grid");
  GameObject* go =
      Need(Instantiate(gridLinePrefab, board->transform()->position(), Quaternion::identity(), parent), "line template");
  go->SetName(name);
  Line* line = Need(go->GetComponent<Line>(), "line template");
  line->SetWidth(lineWidth);
  line->SetColor(lineColor);
  auto& lines = gridLines.get();
  if (index >= 0 && static_cast<std::size_t>(index) < lines.size()) lines[static_cast<std::size_t>(index)] = line;
  line->index = index;
}

// Makes the marker on the first build and finds it by name on later ones, so its object name must
// stay unchanged. It starts hidden and is shown only by DrawDraggingElement.
void GameManager::CreateDraggingElement(Color color, Vector3 scale) {
  if (!draggingElement) {
    GameObject* scene = GameObject::Find("GameScene");
    GameObject* go = Need(Instantiate(draggingElementPrefab), "marker template");
    if (scene) go->transform()->SetParent(scene->transform(), false);
    go->SetName("DraggingElement");
    draggingElement = go;
  } else {
    draggingElement = GameObject::Find("DraggingElement");
  }
  GameObject* marker = Need(draggingElement.get(), "marker");
  // Must follow the assignment of draggingElement, which PlayMarkerEffect reads.
  PlayMarkerEffect(false);
  marker->transform()->SetLocalScale(scale);
  draggingElementSpriteRenderer = marker->GetComponent<SpriteRenderer>();
  if (SpriteRenderer* r = draggingElementSpriteRenderer.get()) {
    r->SetColor(color);
    r->SetEnabled(false);
  }
}

void GameManager::PlayMarkerEffect(bool play) {
  GameObject* marker = draggingElement.get();
  Transform* effect = marker ? marker->transform()->Find("ColorsEffect") : nullptr;
  auto* particles = effect ? effect->gameObject()->GetComponent<ParticleSystem>() : nullptr;
  if (!particles) return;
  if (play) particles->Play();
  else particles->Stop();
}

void GameManager::HideMarker() {
  if (SpriteRenderer* r = draggingElementSpriteRenderer.get()) r->SetEnabled(false);
}

void GameManager::Update() {
  // Pointer input is ignored once isRunning is false, after a win or a timeout, and while there is
  // no board.
  if (!isRunning || gridLines->empty() || gridCells->empty()) return;
  const Vector3 pointer = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) RayCast(pointer, ClickType::Began);
  else if (Input::GetMouseButtonUp(0)) Release(currentLine.get());
  // Tested after the button handling, so a release in this frame has already ended the drag and
  // adds no further cell.
  if (clickMoving) RayCast(pointer, ClickType::Moved);
  if (drawDraggingElement) DrawDraggingElement(pointer);
  else HideMarker();
}

// Looks up the main camera at most once per frame while one exists, though RayCast and
// DrawDraggingElement may both ask. An empty handle is looked up again at once.
Camera* GameManager::PointerCamera() {
  if (cameraFrame_ != Time::frameCount() || !camera_) {
    camera_ = Camera::main();
    cameraFrame_ = Time::frameCount();
  }
  return camera_.get();
}

void GameManager::RayCast(Vector3 clickPosition, ClickType clickType) {
  Camera* camera = PointerCamera();
  if (!camera) return;
  const Vector3 world = camera->ScreenToWorldPoint(clickPosition);
  // The zero direction makes this a test of the single point under the pointer, not of a ray
  // across the board.
  const RaycastHit2D hit = Physics2D::Raycast(Vector2(world.x, world.y), Vector2::zero());
  if (!hit || !hit.gameObject()->CompareTag("GridCell")) return;
  GridCell* cell = hit.gameObject()->GetComponent<GridCell>();
  if (!cell) return;
  currentGridCell = cell;
  // Set for any cell hit, even one where no line can start, so the marker follows the pointer
  // until Release.
  drawDraggingElement = true;
  if (clickType == ClickType::Moved) {
    GridCellClickMoved();
  } else if (clickType == ClickType::Began) {
    // A drag starts with both handles on the same cell, giving GridCellClickMoved a start to
    // measure the first step from.
    previousGridCell = cell;
    PlayMarkerEffect(true);
    GridCellClickBegan();
  }
}

// A press on a free cell without a dot does nothing, one on a completed line removes that line,
// and one on an unused dot starts a line. isEmpty is about dots and currentlyUsed about lines, so
// a cell crossed by a line can be empty and used at once.
void GameManager::GridCellClickBegan() {
  GridCell* cell = currentGridCell.get();
  if (!cell) return;
  if (cell->isEmpty && !cell->currentlyUsed) return;
  const auto& lines = gridLines.get();
  const auto lineOf = [&lines](int i) -> Line* {
    return i >= 0 && static_cast<std::size_t>(i) < lines.size() ? lines[static_cast<std::size_t>(i)].get() : nullptr;
  };
  if (cell->currentlyUsed) {
    Line* line = lineOf(cell->gridLineIndex);
    if (line && line->completedLine) {
      // Must be unset before Release, which clears the path only of lines that are not completed.
      line->completedLine = false;
      Release(line);
    }
    return;
  }
  if (SpriteRenderer* r = draggingElementSpriteRenderer.get()) {
    Color c = cell->topBackgroundColor;
    c.a = gridCellTopBackgroundAlpha;
    r->SetColor(c);
  }
  Line* line = currentLine ? currentLine.get() : lineOf(cell->gridLineIndex);
  if (!line) return;
  clickMoving = true;
  cell->currentlyUsed = true;
  currentLine = line;
  // Each cell adds an index to the path and a point to the drawn line, here and in
  // GridCellClickMoved; the two must stay in step.
  line->path.push_back(cell->index);
  const Vector3 at = cell->transform()->position();
  line->AddPoint(Vector3(at.x, at.y, gridLineZPosition));
}

// Extends the current line from P to C, one neighbouring cell at a time. previousGridCell moves on
// only when a step is accepted, so a refused cell leaves the line's end where it was.
void GameManager::GridCellClickMoved() {
  Line* line = currentLine.get();
  GridCell* C = currentGridCell.get();
  GridCell* P = previousGridCell.get();
  if (!line) return Debug::Log("Current Line is undefined");
  if (!C) return Debug::Log("Current GridCell is undefined");
  if (!P) return Debug::Log("Previous GridCell is undefined");
  // Skips the frames in which the pointer rests in one cell, and jumps to cells that are not
  // neighbours, so a line cannot have gaps.
  if (C == P || !P->OneOfAdjacents(C->index)) return;

  const auto& lines = gridLines.get();
  const auto lineOf = [&lines](int i) -> Line* {
    return i >= 0 && static_cast<std::size_t>(i) < lines.size() ? lines[static_cast<std::size_t>(i)].get() : nullptr;
  };
  if (C->currentlyUsed) {
    // An index of -1 marks a cell that belongs to no line.
    if (C->gridLineIndex == -1) return;
    // Moving back onto the line's own cell shortens it instead of extending it, and drawing goes
    // on from that cell.
    if (C->gridLineIndex == P->gridLineIndex) {
      line->RemoveElements(C->index);
      previousGridCell = C;
      return;
    }
    if (Line* other = lineOf(C->gridLineIndex)) other->ClearPath();
  }
  // A cell with a dot may be entered only if it is the one this line is heading for, so lines
  // cannot run through other pairs' dots.
  if (!C->isEmpty && C->index != P->tragetIndex) return;

  C->currentlyUsed = true;
  C->gridLineIndex = P->gridLineIndex;
  if (C->gridLineIndex == -1) return;
  // The target travels along the line. For dots 0 and 2, cell 1 takes target 2 from cell 0, so
  // entering cell 2 matches and completes the line. A dot keeps its own target.
  if (C->isEmpty) C->tragetIndex = P->tragetIndex;
  C->topBackgroundColor = P->topBackgroundColor;
  line->path.push_back(C->index);
  const Vector3 at = C->transform()->position();
  if (Line* own = lineOf(C->gridLineIndex)) own->AddPoint(Vector3(at.x, at.y, gridLineZPosition));

  if (!C->isEmpty && C->index == P->tragetIndex) {
    line->completedLine = true;
    const auto& cells = gridCells.get();
    const Level* level = currentLevel->has_value() ? &*currentLevel.get() : nullptr;
    for (std::size_t i = 0; i < line->path.size(); ++i) {
      const int at = line->path[i];
      if (at < 0 || static_cast<std::size_t>(at) >= cells.size()) continue;
      GridCell* cell = cells[static_cast<std::size_t>(at)].get();
      if (!cell) continue;
      // The path's first and last cells hold the dots, which change to the connected sprite; every
      // cell on the path gets the coloured background.
      if (i == 0 || i + 1 == line->path.size()) {
        Transform* content = FindChildByTag(cell->transform(), "GridCellContent");
        auto* r = content ? content->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
        const int pair = cell->elementPairIndex;
        if (r && level && pair >= 0 && static_cast<std::size_t>(pair) < level->dotsPairs.size())
          r->SetSprite(level->dotsPairs[static_cast<std::size_t>(pair)].connectSprite);
      }
      if (Transform* background = cell->transform()->Find("background")) {
        if (auto* r = background->gameObject()->GetComponent<SpriteRenderer>()) {
          Color c = P->topBackgroundColor;
          c.a = gridCellTopBackgroundAlpha;
          r->SetColor(c);
          r->SetEnabled(true);
        }
      }
    }
    PlaySound(connectedSFX);
    // The drag ends before the level check. Passing null leaves the finished line alone and only
    // resets the drag state.
    Release(nullptr);
    CheckLevelComplete();
    return;
  }
  PlaySound(waterBubbleSFX);
  previousGridCell = C;
}

// Ends any drag and clears the given line unless it is completed. The line is handled before
// currentLine is reset, since callers may pass the pointer held there.
void GameManager::Release(Line* line) {
  drawDraggingElement = false;
  clickMoving = false;
  PlayMarkerEffect(false);
  HideMarker();
  if (line && !line->completedLine) line->ClearPath();
  currentGridCell.reset();
  previousGridCell.reset();
  currentLine.reset();
}

void GameManager::DrawDraggingElement(Vector3 clickPosition) {
  GameObject* marker = draggingElement.get();
  Camera* camera = PointerCamera();
  if (!marker || !camera) return;
  if (SpriteRenderer* r = draggingElementSpriteRenderer.get()) r->SetEnabled(true);
  Vector3 world = camera->ScreenToWorldPoint(clickPosition);
  // The converted pointer depth is replaced so that the marker stays at its own fixed depth.
  world.z = draggingElementZPosition;
  marker->transform()->SetPosition(world);
}

void GameManager::PlaySound(const std::shared_ptr<AudioClip>& clip) {
  AudioSource* source = effectsAudioSource.get();
  if (clip && source) AudioSource::PlayClipAtPoint(clip, Vector3::zero(), source->volume());
}

// Clears completed lines and the drag handles while keeping the cells and dots, so the same level
// can be played again without a rebuild.
void GameManager::RefreshGrid() {
  if (Timer2* t = timer.get()) t->Stop();
  for (const Handle<Line>& h : gridLines.get()) {
    if (Line* line = h.get(); line && line->completedLine) line->ClearPath();
  }
  currentLine.reset();
  currentGridCell.reset();
  previousGridCell.reset();
  if (Timer2* t = timer.get()) t->Start();
}

void GameManager::CheckLevelComplete() {
  const auto& lines = gridLines.get();
  if (lines.empty()) return;
  for (const Handle<Line>& h : lines) {
    // One missing or incomplete line is enough to keep the level open.
    if (!h || !h->completedLine) return;
  }
  if (Timer2* t = timer.get()) t->Stop();
  isRunning = false;
  GameDrawLineData::Wantlevel_id += 1;
  GameDrawLineData::Current_Cup += 1;
  if (PlayerPrefs::GetInt(kCupKey, 0) < GameDrawLineData::Current_Cup)
    PlayerPrefs::SetInt(kCupKey, GameDrawLineData::Current_Cup);
  // Coins grow with the mission: index 0 pays 1 and index 2 pays 3. This must come before the
  // mission index moves on, or the reward would be that of the next mission.
  GameDrawLineData::Current_Coin += GameDrawLineData::Current_Big_Level + 1;
  // With 20 levels, finishing level 20 gives 21, which wraps to level 1 of the next mission. The
  // index stops at 3, so finishing that mission starts it again.
  if (GameDrawLineData::Wantlevel_id > GameDrawLineData::Current_Big_Level_Count) {
    GameDrawLineData::Wantlevel_id = 1;
    GameDrawLineData::Current_Big_Level = std::min(GameDrawLineData::Current_Big_Level + 1, 3);
  }
  BlackArea::Show();
  if (UIEvents* events = UIEvents::instance->get()) events->LoadNextScene();
}

// Takes one second off per pass and shows the rest as a fraction of time_count. The first wait
// gives a full second before the first step: starting from 3, it ends after three seconds.
Routine GameManager::EheckGameOver() {
  co_await WaitForSeconds{1.0f};
  while (true) {
    current_time -= 1.0f;
    if (UISlider* slider = progress.get()) slider->SetValue(current_time / time_count);
    if (current_time <= 0.0f) {
      if (Timer2* t = timer.get()) t->Stop();
      // Stops Update from taking input while the game-over object is shown.
      isRunning = false;
      if (GameObject* over = over_obj.get()) over->SetActive(true);
      SetLabel(coin_over, GameDrawLineData::Current_Coin);
      co_return;
    }
    co_await WaitForSeconds{1.0f};
  }
}
