/*
 * Runs a cat's wandering frame by frame from a fixed random seed and checks where it starts, how
 * often it picks a target, how it moves there and when it gives up. The fixture builds a small
 * scene at each Enter() from its area lists and vitality; a test then adds walkable ground if the
 * cat is to arrive, and steps. The first step places the model, and target draws follow in later
 * ones. The last test uses the game's own living room with 21 cats instead.
 */
#include "home/cat5_ai.h"

#include "content/prefabs/prefabs.h"
#include "content/scenes/home_scenes.h"
#include "core/game_save_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_manager.h"
#include "tests/home/rooms_fixture.h"
#include "tests/support/math_assertions.h"

#include <functional>
#include <vector>

using mathtest::Near;

namespace {

// The extent is the full size, written as the area's local scale: centre (3, 0, 2) with extent (2,
// 1, 4) spans x 2..4 and z 0..4.
struct AreaRect {
  Vector3 centre, extent;
};

// One cat of the game's prefab with its target marker and the household's controller, in scenes of the home
// scenes' names whose areas each test chooses; walkable ground only where a test adds it.
class Cat5AITest : public RoomsTest {
 protected:
  void SetUp() override {
    RoomsTest::SetUp();
    Own(0);
    Seed(7);
    for (const char* name : {"InDoorScene", "OutDoorScene", "KitChenScene"}) {
      // Build runs again at each entry and reads the members then, so areas and vitality must be
      // set before Enter() to count.
      SceneManager::Register(name, [this] { Build(); });
    }
  }
  void Build() {
    auto* controller = Instantiate(Prefab("PetStatusController"))->GetComponent<PetStatusController>();
    GameObject* cat = Instantiate(Prefab("Cat"));
    controller->_allpetdata = {NameCat(cat, "CatAA")};
    ai = cat->GetComponent<Cat5_AI>();
    ai->MoveTarget = Instantiate(Prefab("MoveTarget"));
    const auto areas = [](const std::vector<AreaRect>& rects) {
      std::vector<Handle<Transform>> out;
      for (const AreaRect& a : rects) {
        GameObject* go = Instantiate(Prefab("Area"));
        go->transform()->SetPosition(a.centre);
        go->transform()->SetLocalScale(a.extent);
        out.emplace_back(go->transform());
      }
      return out;
    };
    controller->_indoor_transform = areas(indoor);
    controller->_bedroom_transform = areas(bedroom);
    controller->_outdoor_transform = areas(outdoor);
    GameObject* mini = Instantiate(Prefab("Area"));
    mini->transform()->SetPosition(Vector3(-3, 0, 3));
    mini->transform()->SetLocalScale(Vector3(1, 1, 1));
    ai->MoveAreaOutDoorMini = mini;
    GameObject* spot = Instantiate(Prefab("Area"));
    // The height of 9 must have no effect: the kitchen start takes the spot's x and z and leaves
    // the model at y 0.
    spot->transform()->SetPosition(Vector3(1.5f, 9.0f, -2.5f));
    ai->MoveAreaIndoor = spot;
    if (vitality > 0.0f) ai->Vitality = vitality;
  }
  Transform* model() const { return ai->P_Cat->transform(); }
  Animator* animator() const { return ai->P_Cat->GetComponent<Animator>(); }
  static bool Inside(Vector3 p, const AreaRect& a) {
    return p.x >= a.centre.x - a.extent.x / 2 && p.x <= a.centre.x + a.extent.x / 2 &&
           p.z >= a.centre.z - a.extent.z / 2 && p.z <= a.centre.z + a.extent.z / 2;
  }

  std::vector<AreaRect> indoor{{{3, 0, 2}, {2, 1, 4}}};
  std::vector<AreaRect> bedroom{{{12, 0, -3}, {4, 1, 3}}};
  std::vector<AreaRect> outdoor{{{-6, 0, 6}, {3, 1, 2}}};
  float vitality = 0.0f;  // 0: the prefab's
  Cat5_AI* ai = nullptr;
};

TEST_F(Cat5AITest, EachSceneStartsTheCatWhereItWanders) {
  Enter("InDoorScene");
  Step();
  EXPECT_TRUE(Inside(model()->position(), indoor[0])) << model()->position();
  EXPECT_EQ(ai->endPosition, model()->position());
  EXPECT_EQ(ai->MoveTarget->transform()->position(), ai->endPosition);

  Enter("InDoorScene");
  ai->GetComponent<PetData>()->pet_is_sleep = true;
  Step();
  EXPECT_TRUE(Inside(model()->position(), bedroom[0])) << "asleep: the bedroom, whatever the area";

  Enter("OutDoorScene");
  Step();
  EXPECT_TRUE(Inside(model()->position(), outdoor[0]));

  Enter("KitChenScene");
  Step();
  EXPECT_EQ(model()->position(), Vector3(1.5f, 0.0f, -2.5f));  // the spot's x and z
}

TEST_F(Cat5AITest, ATargetIsDrawnWhenAUniformRealUpToTwiceTheVitalityIsBelowOne) {
  // A tiny area at the root: every draw is a new point within 0.4 of the cat, which stops at once.
  indoor = {{{0, 0, 0}, {0.1f, 1, 0.1f}}};
  struct Case {
    float vitality;
    int frames, least, most;
  };
  // At 0.5 the range ends at 1, so every frame draws. At 50 it ends at 100: 1 frame in 100, about
  // 200 of 20000, with a standard deviation near 14. At 1e9 a draw in 2000 frames is practically
  // impossible.
  for (const Case c : {Case{0.5f, 200, 200, 200}, Case{50.0f, 20000, 150, 250}, Case{1e9f, 2000, 0, 0}}) {
    SCOPED_TRACE(c.vitality);
    vitality = c.vitality;
    Enter("InDoorScene");
    Step();
    int draws = 0;
    Vector3 last = ai->Move_Pos;
    for (int i = 0; i < c.frames; ++i) {
      Step();
      // A draw is seen only as a changed position, so the area is tiny but not a single point:
      // repeats of one point would go uncounted.
      if (!(ai->Move_Pos == last)) ++draws;
      last = ai->Move_Pos;
      ASSERT_FALSE(ai->OnMove_Flag);
      ASSERT_FALSE(ai->MoveTarget_MoveFlag);  // within 0.8 of the root: no speed pattern
    }
    EXPECT_GE(draws, c.least);
    EXPECT_LE(draws, c.most);
  }
}

TEST_F(Cat5AITest, DrawsLieInTheAreaAtTheModelsHeightAndRunFourTimesInFive) {
  vitality = 0.5f;
  Enter("InDoorScene");
  NavMesh::AddWalkableArea(-10, -10, 10, 10);
  Step();
  // Lifts the model alone, so the height check below shows that a draw takes y from the model and
  // not from the area, which lies at 0.
  model()->SetLocalPosition(Vector3(model()->localPosition().x, 0.25f, model()->localPosition().z));
  int runs = 0, walks = 0;
  Vector3 last = ai->endPosition;
  // The frame cap ends the loop if the cat stops arriving; the count checked after it then shows
  // the shortfall.
  for (int i = 0; i < 20000 && runs + walks < 300; ++i) {
    Step();
    if (ai->endPosition == last) continue;
    last = ai->endPosition;
    ASSERT_TRUE(Inside(last, indoor[0])) << last;
    ASSERT_EQ(last.y, 0.25f);
    if (!ai->OnMove_Flag) continue;  // drawn within 0.4 of the cat: stopped at once
    ASSERT_TRUE(ai->MoveTarget_MoveFlag);  // far from the root: a speed pattern
    if (ai->speed == 3.5f) {
      ++runs;
      EXPECT_TRUE(animator()->GetBool("run"));
    } else {
      ASSERT_EQ(ai->speed, 1.5f);
      ++walks;
      EXPECT_TRUE(animator()->GetBool("walk"));
    }
    EXPECT_EQ(ai->P_Cat->GetComponent<NavMeshAgent>()->speed(), ai->speed);
  }
  EXPECT_EQ(runs + walks, 300);  // a new target after every arrival
  // 240 runs of 300 are expected and 216 to 264 accepted, about 3.5 standard deviations either
  // way.
  EXPECT_NEAR(static_cast<float>(runs) / 300.0f, 0.8f, 0.08f);
}

TEST_F(Cat5AITest, ATargetNearTheRootStartsNoSpeedPatternAndOneNearTheModelStopsInTheSameFrame) {
  indoor = {{{0.5f, 0, 0}, {0, 1, 0}}};  // one point, 0.5 from the root
  vitality = 0.5f;
  Enter("InDoorScene");
  Step();
  ASSERT_EQ(model()->position(), Vector3(0.5f, 0, 0));
  Step();
  EXPECT_FALSE(ai->OnMove_Flag);  // drawn and stopped at once
  // From x 2 the target is 1.5 away, beyond the 0.4 that stops the cat, yet still 0.5 from the
  // root, too near for a speed pattern.
  model()->SetPosition(Vector3(2, 0, 0));
  Step();
  EXPECT_TRUE(ai->OnMove_Flag);
  EXPECT_FALSE(ai->MoveTarget_MoveFlag);
}

TEST_F(Cat5AITest, AnUnchangedDistanceStopsAfterMoreThanTwoSecondsIdleOrTwoSecondsMoving) {
  indoor = {{{0.5f, 0, 0}, {0, 1, 0}}};  // no walkable ground: the cat never gets there
  vitality = 0.5f;
  Enter("InDoorScene");
  Step();
  model()->SetPosition(Vector3(2, 0, 0));
  std::vector<bool> moving;
  // The target stays 1.5 away throughout. Draws in seconds 1, 4 and 6 set the cat moving and the
  // moving check ends each move; the draw in second 8 finds the idle count past 2 s and stops at
  // once.
  for (int i = 0; i < 9; ++i) {
    Step(1, 1.0f);
    moving.push_back(ai->OnMove_Flag);
  }
  // The moving check stops at 2 s; the idle check, counted only at draws, stops in the 8th second at 3 s.
  EXPECT_EQ(moving, (std::vector<bool>{true, true, false, true, false, true, false, false, false}));
}

TEST_F(Cat5AITest, ASleepingCatShowsPatThirtyAndNeverMoves) {
  // This vitality would draw in every idle frame, and there is ground to walk on, so sleep alone
  // keeps the cat still.
  vitality = 0.5f;
  Enter("InDoorScene");
  NavMesh::AddWalkableArea(-20, -20, 20, 20);
  ai->GetComponent<PetData>()->pet_is_sleep = true;
  Step();
  const Vector3 at = model()->position();
  const Vector3 target = ai->endPosition;
  for (int i = 0; i < 300; ++i) {
    Step();
    ASSERT_EQ(animator()->GetInteger("pat"), 30);
  }
  EXPECT_EQ(ai->endPosition, target);
  EXPECT_EQ(model()->position(), at);
}

TEST_F(Cat5AITest, GatheringHeadsForTheSmallAreaAndDrawsNothingElseUntilItArrives) {
  Enter("OutDoorScene");
  NavMesh::AddWalkableArea(-20, -20, 20, 20);
  Step();
  // Makes every idle frame draw, so a target that stays the same shows that a moving cat draws
  // nothing.
  ai->Vitality = 0.5f;
  ai->MoveToOutDoorPosition();
  const Vector3 target = ai->endPosition;
  EXPECT_TRUE(Inside(target, {{-3, 0, 3}, {1, 1, 1}}));
  EXPECT_TRUE(ai->OnMove_Flag);
  EXPECT_TRUE(ai->MoveTarget_MoveFlag);
  int frames = 0;
  while (ai->OnMove_Flag) {
    ASSERT_LT(++frames, 600);
    Step();
    if (ai->OnMove_Flag) {
      ASSERT_EQ(ai->endPosition, target);
    }
  }
  EXPECT_LT(Vector3::Distance(model()->position(), target), 0.4f);
}

TEST_F(Cat5AITest, AnEmptyAreaListSkipsTheDrawAndKeepsTheTarget) {
  indoor.clear();
  vitality = 0.5f;
  Enter("InDoorScene");
  // Awake and idle at this vitality, the cat would draw at once; both points staying at zero shows
  // the draw was skipped, not just unlucky.
  Step(20);
  EXPECT_EQ(ai->Move_Pos, Vector3::zero());
  EXPECT_EQ(ai->endPosition, Vector3::zero());
}

}  // namespace

namespace {

// The game's living room with the whole household owned and one cat asleep.
TEST_F(RoomsTest, InTheLivingRoomAwakeCatsRoamTheirAreasAndASleepingCatStaysInTheBedroom) {
  constexpr int kSleeper = 3;
  for (int tag = 0; tag < 21; ++tag) Own(tag);
  GameSaveManager::SavePetIsSleep(kCatNames[kSleeper], true);
  Seed(3);
  Enter("InDoorScene");
  Step();
  // Collected after the first step, which places the cats. The tags below index this list, so
  // _allpetdata must be in the order of kCatNames.
  std::vector<Transform*> models;
  for (const auto& cat : pets()->_allpetdata) models.push_back(cat->GetComponent<Cat5_AI>()->P_Cat->transform());
  std::vector<Vector3> start;
  for (Transform* m : models) start.push_back(m->position());
  const Vector3 asleep = start[kSleeper];
  EXPECT_TRUE(asleep.x >= 10 && asleep.x <= 14 && asleep.z >= -5 && asleep.z <= -2) << asleep;  // "AreaBedRoom1"

  for (int frame = 0; frame < 1200; ++frame) {
    Step();
    for (int tag = 0; tag < 21; ++tag) {
      const Vector3 p = models[static_cast<std::size_t>(tag)]->position();
      if (tag == kSleeper) {
        ASSERT_EQ(p, asleep);
        continue;
      }
      // "AreaIndoor1" and "AreaIndoor2" side by side: x 3..5, z -0.9..0.9.
      ASSERT_TRUE(p.x >= 3.0f - 1e-4f && p.x <= 5.0f + 1e-4f && p.z >= -0.9f - 1e-4f && p.z <= 0.9f + 1e-4f)
          << kCatNames[tag] << " at " << p;
    }
  }
  int moved = 0;
  // Each comparison adds 1 or 0. The sleeper adds 0, so 20 is the most possible; 15 leaves room
  // for cats that end within 0.1 of their start.
  for (std::size_t i = 0; i < models.size(); ++i) moved += Vector3::Distance(models[i]->position(), start[i]) > 0.1f;
  EXPECT_GE(moved, 15);
}

}  // namespace
