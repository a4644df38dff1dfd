/*
 * Checks how rows and planes are made, moved, retired and reused, mostly by reporting jumps to the
 * manager through Jump instead of tapping. Rows alternate between a left and a right list; each
 * jump appends one to its side and, from the third on, sends a row of that side back. With reuse
 * on, retired rows and freed planes wait in the static pools freeSpawners and freePlanes until
 * they are taken again. Because the pools are static, the tests on single planes empty freePlanes
 * first.
 */
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "minigames/jump/plane_controller.h"
#include "tests/minigames/jump_fixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class JumpWorldTest : public JumpTest {
 protected:
  static std::vector<float> Zs(const std::vector<Handle<GameObject>>& rows) {
    std::vector<float> out;
    for (const Handle<GameObject>& r : rows) out.push_back(Z(r));
    return out;
  }
  static std::vector<PlaneController*> ActivePlanes() { return World::Current().FindObjectsOfType<PlaneController>(); }
  // Exactly one entry is asked for, so a plane pooled twice fails the check just as a missing one
  // does.
  static bool Pooled(GameObject* plane) {
    const auto& pool = GameJumpManager::freePlanes.get();
    return std::count(pool.begin(), pool.end(), Handle<GameObject>(plane)) == 1;
  }
};

TEST_F(JumpWorldTest, EachJumpAddsARowAheadAndFromTheThirdRetiresOneBehind) {
  Visit();
  Step(5);
  GameJumpManager* m = Manager();
  // The initial rows alternate sides 3 units apart, which leaves 6 units between neighbours of one
  // side.
  EXPECT_EQ(Zs(m->leftSpawnerList), (std::vector<float>{3, 9, 15}));
  EXPECT_EQ(Zs(m->rightSpawnerList), (std::vector<float>{6, 12, 18}));
  EXPECT_EQ(m->leftSpawnerList[0]->transform()->position().x, 20.0f);
  EXPECT_EQ(m->rightSpawnerList[0]->transform()->position().x, -30.0f);

  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    // Odd jumps work on the left side, even ones on the right. The list's size and the row about
    // to be retired are read before Jump, because the jump changes both the list and the counts.
    const bool left = n % 2 == 1;
    std::vector<Handle<GameObject>>& side = left ? m->leftSpawnerList : m->rightSpawnerList;
    const std::size_t made = side.size();
    // The row this jump retires: the oldest one of its side not yet retired.
    const Handle<GameObject> retired = n > 2 ? side[static_cast<std::size_t>(left ? m->leftCount : m->rightCount)]
                                             : Handle<GameObject>();
    Jump(n);
    ASSERT_EQ(side.size(), made + 1);
    // New rows continue from the last initial one at 18: jump 1 adds one at 21, jump 8 at 42.
    EXPECT_EQ(Z(side.back()), 3.0f * static_cast<float>(n) + 18.0f);
    EXPECT_EQ(side.back()->GetComponent<SpawnerController>()->planeMoveDirection.x, left ? -1.0f : 1.0f);
    if (n <= 2) {
      EXPECT_EQ(m->leftCount + m->rightCount, 0);
      continue;
    }
    // Each count is the number of rows retired on its side and so the index of the next: jump 3
    // takes left row 0 at z 3, jump 4 right row 0 at z 6. A retired row goes back at 20 units a
    // second, 40/60 in two frames.
    EXPECT_EQ(m->leftCount + m->rightCount, n - 2);
    EXPECT_TRUE(retired->GetComponent<SpawnerController>()->stopRandom);
    // It began at 3n - 6 and has gone back for the two frames of the jump.
    EXPECT_NEAR(Z(retired), 3.0f * static_cast<float>(n) - 6.0f - 40.0f / 60.0f, 1e-3f);
  }
}

TEST_F(JumpWorldTest, ARowGoneBeforeItsRetirementIsSkippedAndItsCountKept) {
  Visit();
  Step(5);
  GameJumpManager* m = Manager();
  // Destroyed immediately, so the list's handle is already dead when the third jump comes to it.
  Object::DestroyImmediate(m->leftSpawnerList[0].get());
  // Of these jumps only the fourth, on the right, retires a row. The left count stays on the dead
  // entry, so the row at z 9 is not retired in its place.
  for (int n = 1; n <= 5; ++n) Jump(n);
  EXPECT_EQ(m->leftCount, 0);  // jumps 3 and 5 found the row at z 3 gone
  EXPECT_EQ(m->rightCount, 1);
  EXPECT_FALSE(m->leftSpawnerList[1]->GetComponent<SpawnerController>()->stopRandom);
}

TEST_F(JumpWorldTest, ARowsSpeedSetsItsPlaneIntervalAndSpacing) {
  Visit({.rows = 0});
  struct Case {
    float speed, interval;
  };
  // Each extra unit of speed shortens the interval by 0.175 s, from 1.3 s at speed 4 to 0.95 s at
  // 6.
  for (const Case c : {Case{4.0f, 1.3f}, Case{5.0f, 1.125f}, Case{6.0f, 0.95f}}) {
    SCOPED_TRACE(c.speed);
    GameObject* go = Place("Row", Vector3(20.0f, 0.0f, 60.0f));
    auto* row = go->GetComponent<SpawnerController>();
    Step();  // it starts itself at a drawn speed: start it over at the case's
    row->stopRandom = true;
    // The row's own start is undone before the new one: its coroutines would go on making planes
    // at the drawn speed, and its old planes would be counted with the new. PlanesOf returns a
    // copy, so destroying children does not disturb the loop.
    row->StopAllCoroutines();
    for (GameObject* plane : PlanesOf(go)) Object::DestroyImmediate(plane);
    row->planeMoveDirection = Vector3(-1.0f, 0.0f, 0.0f);
    row->StartAtSpeed(c.speed);
    EXPECT_NEAR(row->waitTime, c.interval, 1e-6f);
    const std::vector<GameObject*> planes = PlanesOf(go);
    ASSERT_EQ(planes.size(), 8u);  // seven placed along the lane and the first made at the row
    const float d = c.speed * c.interval;
    for (int i = 0; i < 7; ++i) {
      // Planes lie as far apart as one slides in an interval. At speed 5 that is 5 * 1.125 =
      // 5.625, so the first is at 14.375 and the seventh at -19.375.
      EXPECT_NEAR(planes[static_cast<std::size_t>(i)]->transform()->position().x, 20.0f - d * static_cast<float>(i + 1),
                  1e-4f);
    }
    EXPECT_EQ(planes[7]->transform()->position().x, 20.0f);
    if (c.speed == 5.0f) {
      EXPECT_NEAR(d, 5.625f, 1e-5f);
      // The next plane starts at the row 1.125 s later; until then the nearest has slid 5 units a second.
      auto nearestToRow = [go] {
        // The start value lies beyond the lane's far end at -31, so an active plane in the lane
        // replaces it. Freed planes can still be children of the row, hence the test for active
        // ones.
        float x = -100.0f;
        for (GameObject* p : PlanesOf(go)) {
          if (p->activeSelf()) x = std::max(x, p->transform()->position().x);
        }
        return x;
      };
      // At 1.1 s the plane made at the row has slid 5.5 units to 14.5. By 1.14 s the 1.125 s are
      // over and a new one stands close to 20.
      Advance(1.1f);
      EXPECT_NEAR(nearestToRow(), 20.0f - 5.0f * 1.1f, 0.1f);
      Advance(0.04f);
      EXPECT_NEAR(nearestToRow(), 20.0f, 0.1f);
    }
    Object::DestroyImmediate(go);
  }
}

TEST_F(JumpWorldTest, TheStartPanelShowsOneSecondAfterTheLastInitialRow) {
  Visit();
  const Handle<GameObject> pause = UI()->panelpause;
  Step(5);
  ASSERT_EQ(Manager()->rightSpawnerList.size(), 3u);
  EXPECT_FALSE(Shown(pause));
  EXPECT_FALSE(Shown(UI()->panelmain));
  // The wait is 60 frames: the panel is still hidden after 59 more and must be up by the 61st.
  Step(59);
  EXPECT_FALSE(Shown(pause));
  Step(2);
  EXPECT_TRUE(Shown(pause));
  EXPECT_FALSE(Shown(UI()->panelgameover));
}

TEST_F(JumpWorldTest, AfterAFallNoPlaneMovesAndNoRowMakesPlanesForTwoSeconds) {
  Visit();
  Advance(2.0f);
  Manager()->playerHasFallen = true;
  Step();
  auto snapshot = [] {
    std::vector<float> xs;
    for (PlaneController* p : ActivePlanes()) xs.push_back(p->transform()->position().x);
    return xs;
  };
  const std::vector<float> before = snapshot();
  ASSERT_FALSE(before.empty());
  Advance(1.95f);
  EXPECT_TRUE(Manager()->freezeAllMovement);
  // Comparing the whole lists covers both rules at once: a plane that slid changes a value, and a
  // newly made one changes the length.
  EXPECT_EQ(snapshot(), before);
  // Together with the 1.95 s before, this passes the two seconds, after which movement resumes.
  Advance(0.1f);
  EXPECT_FALSE(Manager()->freezeAllMovement);
  EXPECT_NE(snapshot(), before);
}

TEST_F(JumpWorldTest, ARetiredRowsPlanesStopSlidingGoBackWithItAndAreFreed) {
  Visit();
  Advance(2.0f);
  // The third jump retires the left row at z 3, the one followed below.
  for (int n = 1; n <= 3; ++n) Jump(n);
  GameObject* row = Manager()->leftSpawnerList[0].get();
  std::vector<Handle<GameObject>> planes;
  std::vector<float> xs;
  for (GameObject* p : PlanesOf(row)) {
    if (!p->activeSelf()) continue;
    planes.push_back(p);
    xs.push_back(p->transform()->position().x);
    EXPECT_TRUE(p->GetComponent<PlaneController>()->stopMoving);
  }
  ASSERT_FALSE(planes.empty());
  Step(20);
  for (std::size_t i = 0; i < planes.size(); ++i) {
    // Sideways movement has stopped to the last digit, while z stays that of the row, which
    // carries its planes back as children.
    EXPECT_EQ(planes[i]->transform()->position().x, xs[i]);
    EXPECT_EQ(planes[i]->transform()->position().z, row->transform()->position().z);
  }
  // One frame past z -18 every plane has been freed; a freed one may already ride another row again.
  while (row->transform()->position().z > -18.0f - 20.0f / 60.0f) Step();
  int pooled = 0;
  for (const Handle<GameObject>& p : planes) {
    ASSERT_TRUE(p.alive());
    // Two outcomes are right here. A plane still under this row must be inactive and in the pool;
    // one with another parent has been taken again and must be active. The count below makes sure
    // that the first kind occurred.
    if (p->transform()->parent() == row->transform()) {
      EXPECT_FALSE(p->activeSelf());
      EXPECT_TRUE(Pooled(p.get()));
      ++pooled;
    } else {
      EXPECT_TRUE(p->activeSelf());
    }
  }
  EXPECT_GT(pooled, 0);
  // At 20 units a second this is enough to take the row past z -20, where it enters its pool
  // without children. Unlike a pooled plane it stays active.
  Advance(0.2f);
  EXPECT_LE(row->transform()->position().z, -20.0f);
  EXPECT_EQ(row->transform()->childCount(), 0);
  EXPECT_EQ(GameJumpManager::freeSpawners->back(), Handle<GameObject>(row));
  EXPECT_TRUE(row->activeSelf());
}

TEST_F(JumpWorldTest, WithoutReuseNothingIsEverTakenFromAPool) {
  Visit({.reuse = false});
  // Without reuse the pools have no room at all, so what would be kept for later is destroyed.
  EXPECT_EQ(GameJumpManager::maxFreePlanes, 0);
  EXPECT_EQ(GameJumpManager::maxFreeSpawners, 0);
  Advance(1.5f);
  for (int n = 1; n <= 6; ++n) {
    Jump(n);
    Advance(1.5f);
    EXPECT_TRUE(GameJumpManager::freePlanes->empty());
    EXPECT_TRUE(GameJumpManager::freeSpawners->empty());
  }
  // Jumps 3 and 5 retired the left rows 0 and 1, so row 2 is the first on that side still in play.
  EXPECT_FALSE(Manager()->leftSpawnerList[0].alive());  // retired rows are destroyed
  EXPECT_TRUE(Manager()->leftSpawnerList[2].alive());
}

TEST_F(JumpWorldTest, ReusedRowsComeBackLastInFirstOut) {
  Visit();
  Advance(1.5f);
  GameJumpManager* m = Manager();
  for (int n = 1; n <= 4; ++n) Jump(n);  // retires the left row at 3, then the right row at 6
  const Handle<GameObject> first = m->leftSpawnerList[0];
  const Handle<GameObject> second = m->rightSpawnerList[0];
  // Going back to z -20 takes the row from 3 about 1.15 s and the one from 6 about 1.3 s, so both
  // are pooled by now, the second on top.
  Advance(2.0f);
  ASSERT_EQ(GameJumpManager::freeSpawners->size(), 2u);
  // The old right row returns as a left one at 3 * 5 + 18 = 33. This jump also retires the row at
  // z 9, but that is still far from -20 and has not entered the pool yet.
  Jump(5);
  EXPECT_EQ(m->leftSpawnerList.back(), second);
  EXPECT_EQ(Z(second), 33.0f);
  auto* row = second->GetComponent<SpawnerController>();
  EXPECT_EQ(row->planeMoveDirection.x, -1.0f);
  EXPECT_FALSE(row->stopRandom);
  EXPECT_EQ(GameJumpManager::freeSpawners->back(), first);
}

TEST_F(JumpWorldTest, APlaneFreedTwiceIsPooledOnceAndAGoneOneIsNeverHandedOut) {
  Visit({.rows = 0});
  GameJumpManager::freePlanes->clear();
  GameObject* a = Place("PlaneOne", Vector3(0.0f, 0.0f, 30.0f));
  GameObject* b = Place("PlaneTwo", Vector3(3.0f, 0.0f, 30.0f));
  GameObject* c = Place("PlaneThree", Vector3(6.0f, 0.0f, 30.0f));
  Step();
  a->GetComponent<PlaneController>()->BecomeFreePlane();
  a->GetComponent<PlaneController>()->BecomeFreePlane();
  b->GetComponent<PlaneController>()->BecomeFreePlane();
  EXPECT_EQ(GameJumpManager::freePlanes->size(), 2u);
  // This is longer than the 0.2 s after which a plane without room is destroyed, so it shows that
  // the pooled one is spared.
  Advance(0.5f);
  EXPECT_TRUE(Handle<GameObject>(a).alive());
  EXPECT_FALSE(a->activeSelf());

  // A full pool has no room: the plane goes 0.2 s later.
  GameJumpManager::maxFreePlanes = 2;
  const Handle<GameObject> extra(c);
  c->GetComponent<PlaneController>()->BecomeFreePlane();
  EXPECT_FALSE(c->activeSelf());
  EXPECT_EQ(GameJumpManager::freePlanes->size(), 2u);
  Advance(0.25f);
  EXPECT_FALSE(extra.alive());

  // The pool now holds one dead and one live entry: the first take gives b, and the next passes
  // over the dead one and returns null.
  Object::DestroyImmediate(a);
  EXPECT_EQ(GameJumpManager::TakeFreePlane(), b);
  EXPECT_EQ(GameJumpManager::TakeFreePlane(), nullptr);
}

TEST_F(JumpWorldTest, APlaneLeavingItsLaneIsFreed) {
  Visit({.rows = 0});
  GameJumpManager::freePlanes->clear();
  struct Case {
    Vector3 at, dir;
    bool freed;
  };
  const Case cases[] = {
      {{20.9f, 0, 30}, {1, 0, 0}, true},    // past x 21
      {{-30.9f, 0, 30}, {-1, 0, 0}, true},  // past x -31
      {{0, 0, -17.9f}, {0, 0, -1}, true},   // back to z -18
      {{0, 0, -17.8f}, {0, 0, 0}, false},
  };
  std::vector<Handle<GameObject>> planes;
  for (const Case& c : cases) {
    GameObject* p = Place("PlaneOne", c.at);
    auto* plane = p->GetComponent<PlaneController>();
    plane->dir = c.dir;
    plane->speed = 6.0f;
    planes.push_back(p);
  }
  // A frame at speed 6 moves a plane 0.1 units, so two frames carry 20.9 past 21, -30.9 past -31
  // and z -17.9 past -18. The last plane does not move and stays in the lane.
  Step(2);
  for (std::size_t i = 0; i < planes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(planes[i]->activeSelf(), !cases[i].freed);
    EXPECT_EQ(Pooled(planes[i].get()), cases[i].freed);
  }
}

}  // namespace
