/*
 * Plays the draw-line board with simulated touches and checks what the cells, lines and marker
 * hold afterwards. Tests open a mission and level through the fixture, drag a finger from cell to
 * cell at one cell a frame, then read the board back through the static cell and line lists of
 * GameManager. The scene fills those lists, so it has to be started before Cell, LineOf or the
 * helpers below are used. The last test plays all twelve levels in a single visit.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/prefab.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "minigames/drawline/find_child_by_tag.h"
#include "minigames/drawline/levels_manager.h"
#include "minigames/drawline/mission.h"
#include "tests/minigames/drawline_fixture.h"

#include <string>
#include <vector>

namespace {

// Gives the sprite name of the dot in a cell, or "none" where the cell holds no child tagged
// GridCellContent. A joined pair shows dotConnected and a loose one dot, so the name tells the
// pair's state.
std::string DotSprite(int cell) {
  Transform* dot = FindChildByTag(DrawLineTest::Cell(cell)->transform(), "GridCellContent");
  return dot ? dot->gameObject()->GetComponent<SpriteRenderer>()->sprite()->name() : "none";
}

SpriteRenderer* Background(int cell) {
  return DrawLineTest::Cell(cell)->transform()->Find("background")->gameObject()->GetComponent<SpriteRenderer>();
}

SpriteRenderer* Marker() { return GameObject::Find("DraggingElement")->GetComponent<SpriteRenderer>(); }

TEST_F(DrawLineTest, TheFirstLevelIsBuiltAsDesigned) {
  Open();
  EXPECT_NE(GameObject::Find("5x5-Grid"), nullptr);
  EXPECT_EQ(Mission::wantedMission->get()->missionTitle, "5x5");
  ASSERT_EQ(GameManager::gridCells->size(), 25u);
  ASSERT_EQ(GameManager::gridLines->size(), 5u);
  EXPECT_EQ(Cell(0)->gameObject()->name(), "GridCell-1");
  // Row 0 is the top row, the top pivot its upper-left corner: cells of one unit on the 5-unit board.
  EXPECT_EQ(Cell(0)->transform()->position(), Vector3(-2.0f, 2.0f, 0.0f));
  EXPECT_EQ(Cell(24)->transform()->position(), Vector3(2.0f, -2.0f, 0.0f));
  for (int p = 0; p < 5; ++p) {
    EXPECT_EQ(LineOf(p)->gameObject()->name(), "Line " + std::to_string(5 * p) + "-" + std::to_string(5 * p + 4));
    EXPECT_EQ(Cell(5 * p)->tragetIndex, 5 * p + 4);
    EXPECT_EQ(Cell(5 * p + 4)->tragetIndex, 5 * p);
    Transform* dot = FindChildByTag(Cell(5 * p + 4)->transform(), "GridCellContent");
    EXPECT_EQ(dot->gameObject()->name(), "Pair" + std::to_string(p + 1) + "-SecondElement");
    EXPECT_EQ(dot->Find("Number")->gameObject()->GetComponent<TextMesh>()->text(), std::to_string(p + 1));
  }
  EXPECT_TRUE(Cell(1)->isEmpty);
  EXPECT_EQ(Cell(1)->gridLineIndex, -1);
  EXPECT_TRUE(Find<GameManager>()->isRunning);
}

TEST_F(DrawLineTest, CellsKnowTheirNeighboursInOrder) {
  Open();
  // The order is right, left, up, down, with neighbours off the board left out: cell 12 gives 13,
  // 11, 7, 17. Cell 4 ends its row, so 5 is not among its neighbours although its index is next.
  const struct {
    int cell;
    std::vector<int> adjacents;
  } cases[] = {{0, {1, 5}}, {12, {13, 11, 7, 17}}, {24, {23, 19}}, {4, {3, 9}}, {7, {8, 6, 2, 12}}};
  for (const auto& c : cases) EXPECT_EQ(*Cell(c.cell)->adjacents, c.adjacents) << "cell " << c.cell;
  EXPECT_TRUE(Cell(12)->OneOfAdjacents(7));
  EXPECT_FALSE(Cell(12)->OneOfAdjacents(6));
  GridCell* absent = Cell(12);
  absent->adjacents.reset();
  EXPECT_FALSE(absent->OneOfAdjacents(7));
}

// Level 1 of mission 1: pair p joins 5p with 5p+4 along row p.
TEST_F(DrawLineTest, DragRules) {
  const struct {
    const char* name;
    std::vector<int> joinedFirst;  // pairs joined along their rows before the drag
    std::vector<int> drag;         // pressed cell, then one cell a frame
    std::vector<int> line0;        // pair 0's path after the drag, the finger still down
    bool line1Joined;
  } cases[] = {
      {"a step goes to a neighbour", {}, {0, 1, 2}, {0, 1, 2}, false},
      {"a diagonal or a skip waits for a neighbour", {}, {0, 6, 2, 1}, {0, 1}, false},
      {"running back cuts the own line", {}, {0, 1, 2, 3, 2, 1}, {0, 1}, false},
      {"back onto the start dot leaves the dot alone", {}, {0, 1, 2, 1, 0}, {0}, false},
      {"into another line's path cell cuts that line and goes on", {1}, {0, 1, 6}, {0, 1, 6}, false},
      {"into a dot on another line cuts that line, stays out", {1}, {0, 5}, {0}, false},
      {"into a free dot of another pair does nothing", {}, {0, 5, 6}, {0}, false},
      {"a press on an empty cell draws nothing", {}, {2, 1, 0}, {}, false},
      {"another line stays when not run into", {1}, {0, 1, 2}, {0, 1, 2}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    for (int pair : c.joinedFirst) Drag({5 * pair, 5 * pair + 1, 5 * pair + 2, 5 * pair + 3, 5 * pair + 4});
    Drag(c.drag, false);
    EXPECT_EQ(LineOf(0)->path, c.line0);
    // A path of n cells has n - 1 pieces, so {0, 1, 2} has two. An empty path would give -1, which
    // max lifts to 0; the cast to int comes before the subtraction because an unsigned size would
    // wrap.
    EXPECT_EQ(static_cast<int>(LineOf(0)->linePieces.size()), std::max(0, static_cast<int>(c.line0.size()) - 1));
    EXPECT_EQ(LineOf(1)->completedLine, c.line1Joined);
    for (int cell : c.line0) EXPECT_TRUE(Cell(cell)->currentlyUsed) << cell;
    // The marker follows the finger over the board until it lifts, joined or not.
    EXPECT_TRUE(Marker()->enabled());
    Lift(c.drag.back());
    EXPECT_FALSE(Marker()->enabled());
    EXPECT_TRUE(LineOf(0)->path.empty()) << "letting go before the target removes the line";
    EXPECT_EQ(DotSprite(0), "dot");
    for (int cell : {1, 2, 3, 6}) {
      if (c.line1Joined && cell == 6) continue;
      EXPECT_FALSE(Cell(cell)->currentlyUsed) << cell;
      EXPECT_EQ(Cell(cell)->gridLineIndex, -1) << cell;
    }
  }
}

TEST_F(DrawLineTest, FourCellsInARowGiveThreePiecesStretchedAtBothEnds) {
  Open();
  Drag({0, 1, 2, 3}, false);
  Line* line = LineOf(0);
  const float w = line->lineWidth;
  EXPECT_FLOAT_EQ(w, 0.7f * 0.5f);
  ASSERT_EQ(line->linePieces.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    LineRenderer* piece = line->linePieces[static_cast<std::size_t>(k)].get();
    EXPECT_EQ(piece->gameObject()->name(), "LinePiece-[" + std::to_string(k) + "," + std::to_string(k + 1) + "]");
    EXPECT_EQ(piece->transform()->parent(), line->transform());
    EXPECT_EQ(piece->sharedMaterial(), line->lineMaterial);
    EXPECT_EQ(piece->startWidth(), w);
    // x is the centre of cell k, and each end reaches half a width past its cell. With w = 0.35,
    // piece 1 runs from -1.175 to 0.175 and piece 0 ends at -0.825, so the two overlap by one
    // width around cell 1.
    const float x = -2.0f + static_cast<float>(k);
    EXPECT_EQ(piece->GetPosition(0), Vector3(x - w / 2.0f, 2.0f, -2.0f));
    EXPECT_EQ(piece->GetPosition(1), Vector3(x + 1.0f + w / 2.0f, 2.0f, -2.0f));
  }
  EXPECT_EQ(line->lineMaterial->shaderName(), "Sprites/Default");
  EXPECT_EQ(line->lineMaterial->color(), Find<GameManager>()->color_cell[0]);
}

TEST_F(DrawLineTest, AJoinShowsTheJoinedDotsAndColouredBackgrounds) {
  GameManager* game = Open();
  Drag({0, 1, 2, 3}, false);
  EXPECT_EQ(GameObject::Find("One shot audio")->GetComponent<AudioSource>()->clip()->name(), "waterBubble");
  Move(4);  // the last step, still held
  EXPECT_TRUE(LineOf(0)->completedLine);
  // The join ends the drag by itself while the finger is still down, which is why the later lift
  // finds nothing to remove.
  EXPECT_FALSE(game->clickMoving);
  EXPECT_EQ(DotSprite(0), "dotConnected");
  EXPECT_EQ(DotSprite(4), "dotConnected");
  for (int cell = 0; cell < 5; ++cell) {
    EXPECT_TRUE(Background(cell)->enabled()) << cell;
    Color c = game->color_cell[0];
    c.a = 0.5f;
    EXPECT_EQ(Background(cell)->color(), c) << cell;
  }
  std::vector<std::string> clips;
  // Several one-shot objects can be alive at once. Taking the last as the newest relies on the
  // search returning them in order of creation.
  for (AudioSource* s : world().FindObjectsOfType<AudioSource>())
    if (s->gameObject()->name() == "One shot audio") clips.push_back(s->clip()->name());
  EXPECT_EQ(clips.back(), "connected");
  Lift(4);
  EXPECT_TRUE(LineOf(0)->completedLine) << "lifting after the join keeps the line";
}

TEST_F(DrawLineTest, APressOnAJoinedLineClearsItAndStartsNoDrag) {
  GameManager* game = Open();
  Drag({0, 1, 2, 3, 4});
  ASSERT_TRUE(LineOf(0)->completedLine);
  Drag({2, 3}, false);
  EXPECT_FALSE(LineOf(0)->completedLine);
  EXPECT_TRUE(LineOf(0)->path.empty());
  EXPECT_TRUE(LineOf(0)->linePieces.empty());
  EXPECT_FALSE(game->clickMoving);
  EXPECT_EQ(DotSprite(0), "dot");
  EXPECT_EQ(DotSprite(4), "dot");
  for (int cell = 0; cell < 5; ++cell) {
    EXPECT_FALSE(Background(cell)->enabled()) << cell;
    EXPECT_FALSE(Cell(cell)->currentlyUsed) << cell;
  }
  EXPECT_EQ(Cell(0)->tragetIndex, 4) << "a dot keeps its pair";
  EXPECT_EQ(Cell(2)->tragetIndex, -1);
  // linePieces is empty already; the objects are looked up after one more frame, when their
  // removal has taken effect.
  Step();
  EXPECT_EQ(GameObject::Find("LinePiece-[0,1]"), nullptr);
}

TEST_F(DrawLineTest, ALineStartsFromEitherDot) {
  Open();
  Drag({4, 3, 2, 1, 0});
  EXPECT_TRUE(LineOf(0)->completedLine);
  EXPECT_EQ(LineOf(0)->path, (std::vector<int>{4, 3, 2, 1, 0}));
}

TEST_F(DrawLineTest, ALevelWithMorePairsThanColoursIsNotBuiltAndTakesNoInput) {
  // Copied by value before Register takes over the name, so the new builder can call the earlier
  // one and not itself.
  const Prefab::Builder original = *Prefab::FindBuilder("GameManager");
  Prefab::Register("GameManager", [original] {
    GameObject* go = original();
    go->GetComponent<GameManager>()->color_cell.resize(5);
    return go;
  });
  GameManager* game = Open(2, 3);  // the 7x7 corners: six pairs
  EXPECT_TRUE(Logged(LogLevel::Error,
                     "Make sure you have selected a level, and there are no empty references in GameManager component"));
  EXPECT_FALSE(game->isRunning);
  // Drag asks the cells for their positions, so this relies on the grid's cells existing even
  // though the level was refused.
  Drag({0, 1}, false);
  EXPECT_FALSE(game->clickMoving);
  EXPECT_FALSE(game->drawDraggingElement);
}

TEST_F(DrawLineTest, ALevelNumberPastTheMissionIsABuildFailure) {
  GameManager* game = Open(0, 4);
  EXPECT_TRUE(Logged(LogLevel::Error,
                     "Make sure you have selected a level, and there are no empty references in GameManager component"));
  EXPECT_FALSE(game->isRunning);
}

TEST_F(DrawLineTest, AMissionTakesItsIdFromItsName) {
  Start("GameDrawLine");
  // The number between the first and second dash counts: Mission-12-b gives 12. Where no number
  // follows the dash, the ID is 0 and an error is logged.
  const struct {
    const char* name;
    int id;
    bool invalid;
  } cases[] = {{"Mission-7", 7, false}, {"Mission-x", 0, true}, {"Mission-", 0, true}, {"Mission-12-b", 12, false}};
  for (const auto& c : cases) {
    Debug::ClearEntries();
    // Name and row count are set between BeginBuild and EndBuild so that they are in place when
    // the mission derives its ID and title from them. Six rows with the prefab's five columns give
    // 6x5.
    world().BeginBuild();
    GameObject* go = Instantiate(Prefab("Mission"));
    go->SetName(c.name);
    go->GetComponent<LevelsManager>()->numberOfRows = 6;
    world().EndBuild();
    auto* m = go->GetComponent<Mission>();
    EXPECT_EQ(m->ID, c.id) << c.name;
    EXPECT_EQ(Logged(LogLevel::Error, "Invalid Mission Name"), c.invalid) << c.name;
    EXPECT_EQ(m->missionTitle, "6x5");
    EXPECT_EQ(m->rowsNumber, 6);
    EXPECT_TRUE(Logged(LogLevel::Info, "Setting up Mission <b>6x5</b> of ID " + std::to_string(c.id)));
  }
}

TEST_F(DrawLineTest, FindChildByTagLooksAtDirectChildrenOnly) {
  Open();
  Transform* cell = Cell(0)->transform();
  EXPECT_EQ(FindChildByTag(cell, "GridCellContent")->gameObject()->name(), "Pair1-FirstElement");
  EXPECT_EQ(FindChildByTag(Cell(1)->transform(), "GridCellContent"), nullptr);
  EXPECT_EQ(FindChildByTag(GameObject::Find("Contents")->transform(), "GridCellContent"), nullptr);
  EXPECT_EQ(FindChildByTag(cell, ""), nullptr);
  EXPECT_EQ(FindChildByTag(nullptr, "GridCellContent"), nullptr);
}

// Every designed level is won along its paths; the wins of one visit walk through all four missions.
TEST_F(DrawLineTest, EveryLevelIsSolvedAlongItsDesign) {
  Open();
  int cups = 0;
  for (int mission = 0; mission < 4; ++mission) {
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE("mission " + std::to_string(mission + 1) + " level " + std::to_string(level));
      // Open ran once before the loops; from here the game itself has to move on after each win.
      // These are assertions because Solve would drag the wrong paths if the level differed.
      ASSERT_EQ(GameDrawLineData::Current_Big_Level, mission);
      ASSERT_EQ(Find<GameManager>()->wantlevelId(), level);
      const int side = DrawLineMissions()[static_cast<std::size_t>(mission)].side;
      EXPECT_NE(GameObject::Find(std::to_string(side) + "x" + std::to_string(side) + "-Grid"), nullptr);
      Solve(mission, level);
      EXPECT_EQ(GameDrawLineData::Current_Cup, ++cups);
      Reloaded();
    }
  }
  // Each level pays its mission's number, 1 to 4, and a mission has three: 3 * 10 = 30 coins.
  EXPECT_EQ(GameDrawLineData::Current_Coin, 3 * (1 + 2 + 3 + 4));
}

}  // namespace
