/*
 * Checks what Instantiate makes from a registered prefab and when the copy wakes. A Prefab is
 * known by its name; Instantiate looks up the builder under that name, runs it and places the root
 * it returns. The components of an active copy wake once the tree is complete, inside the call or
 * with the surrounding scene build, and Start and Update follow in a later frame. Recorders note
 * this with frame numbers in a global list that SetUp empties.
 */
#include "engine/core/prefab.h"

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "tests/support/headless_test.h"
#include "tests/support/math_assertions.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;

// Records its callbacks under an id the builder sets after AddComponent, so an empty id in the record
// means the component woke before its authored values were in place.
class Recorder : public Behaviour {
 public:
  std::string id;
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void OnDestroy() override { Record("OnDestroy"); }

 private:
  void Record(const char* what) { g_calls.push_back("f" + std::to_string(Time::frameCount()) + " " + id + "." + what); }
};

// "Crate": a root with a lid child one unit up, both recording.
GameObject* BuildCrate() {
  GameObject* crate = GameObject::Create("Crate");
  crate->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
  // Setting the id after AddComponent works because Instantiate holds waking back until the
  // builder has returned.
  crate->AddComponent<Recorder>()->id = "crate";
  GameObject* lid = GameObject::Create("Lid");
  lid->transform()->SetParent(crate->transform(), false);
  // The offset is local, so the crate's scale of 2 puts the lid 2 units up in the world.
  lid->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
  lid->AddComponent<Recorder>()->id = "lid";
  return crate;
}

// Root before child, each with Awake and OnEnable together; the frame number suits tests that take
// one Step before Instantiate.
const std::vector<std::string> kWakeAtFrame1 = {"f1 crate.Awake", "f1 crate.OnEnable", "f1 lid.Awake",
                                                "f1 lid.OnEnable"};

// Instantiates its template in its Update of frame 2.
class Spawner : public Behaviour {
 public:
  Prefab crate;
  void Update() override {
    // Limited to one frame so that the test gets a single copy.
    if (Time::frameCount() == 2) Instantiate(crate);
  }
};

class PrefabTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_calls.clear();
    // Registered anew for each test, since ResetProcessState wipes the registrations.
    Prefab::Register("Crate", BuildCrate);
  }
  // Made before SetUp registers the builder, which works because the name is looked up only on
  // Instantiate.
  const Prefab crate{"Crate"};
};

TEST_F(PrefabTest, OutsideABuildTheCopyWakesInsideTheCallAndStartsNextFrame) {
  Step();
  GameObject* go = Instantiate(crate);
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->name(), "Crate");
  EXPECT_EQ(go->transform()->parent(), nullptr);
  EXPECT_EQ(go->transform()->localScale(), Vector3(2.0f, 2.0f, 2.0f));  // the authored transform
  ASSERT_EQ(go->transform()->childCount(), 1);
  EXPECT_EQ(go->transform()->GetChild(0)->name(), "Lid");
  EXPECT_EQ(g_calls, kWakeAtFrame1);

  g_calls.clear();
  // All starts run before the first update, also across root and child.
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"f2 crate.Start", "f2 lid.Start", "f2 crate.Update", "f2 lid.Update"}));
}

TEST_F(PrefabTest, InsideABuildTheCopyWakesWithTheBuildInCreationOrderWithTheScenesValues) {
  SceneManager::Register("Yard", [this] {
    GameObject::Create("Before")->AddComponent<Recorder>()->id = "before";
    GameObject* go = Instantiate(crate, Vector3(5.0f, 0.0f, 0.0f), Quaternion::identity());
    // The surrounding build is still open, so the copy has not woken and its Awake will already
    // see this id.
    go->GetComponent<Recorder>()->id = "crate placed";  // a value the scene sets differently
    EXPECT_TRUE(g_calls.empty());
    GameObject::Create("After")->AddComponent<Recorder>()->id = "after";
  });
  Step();
  // The scene's build ends inside this call, so everything is awake on return without a Step.
  ASSERT_TRUE(world().LoadSceneNow("Yard"));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"f1 before.Awake", "f1 before.OnEnable", "f1 crate placed.Awake",
                                                "f1 crate placed.OnEnable", "f1 lid.Awake", "f1 lid.OnEnable",
                                                "f1 after.Awake", "f1 after.OnEnable"}));
  g_calls.clear();
  Step();
  EXPECT_EQ(g_calls.front(), "f2 before.Start");
  EXPECT_EQ(g_calls.size(), 8u);  // four starts, four updates
}

TEST_F(PrefabTest, UnderAParentTheRootTakesTheGivenWorldPlaceAndTheTreeKeepsItsShape) {
  GameObject* shelf = GameObject::Create("Shelf");
  shelf->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
  shelf->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
  Step();
  const Vector3 at(1.0f, 2.0f, 3.0f);
  const Quaternion turn = Quaternion::Euler(0.0f, 45.0f, 0.0f);
  // at and turn are world values although a parent is given: the shelf's offset of 10 and its 90
  // degree turn must be worked out of the local ones.
  GameObject* go = Instantiate(crate, at, turn, shelf->transform());
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->transform()->parent(), shelf->transform());
  EXPECT_EQ(shelf->transform()->childCount(), 1);
  EXPECT_TRUE(mathtest::Near(go->transform()->position(), at));
  EXPECT_TRUE(mathtest::SameRotation(go->transform()->rotation(), turn));
  EXPECT_EQ(go->transform()->localScale(), Vector3(2.0f, 2.0f, 2.0f));
  Transform* lid = go->transform()->Find("Lid");
  ASSERT_NE(lid, nullptr);
  // The turn is about the y axis and leaves this offset alone: the lid ends at (1, 4, 3).
  EXPECT_TRUE(mathtest::Near(lid->position(), at + Vector3(0.0f, 2.0f, 0.0f)));  // one unit up, scaled by 2
  EXPECT_EQ(g_calls, kWakeAtFrame1);
}

TEST_F(PrefabTest, UnderAnInactiveParentTheCopyWakesAtItsFirstActivation) {
  GameObject* shelf = GameObject::Create("Shelf");
  shelf->SetActive(false);
  Step();
  GameObject* go = Instantiate(crate, Vector3::zero(), Quaternion::identity(), shelf->transform());
  ASSERT_NE(go, nullptr);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FALSE(go->activeInHierarchy());
  // Together with the Step above this makes four frames, so the activation below falls in frame 4.
  Step(3);
  EXPECT_TRUE(g_calls.empty());

  shelf->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"f4 crate.Awake", "f4 crate.OnEnable", "f4 lid.Awake",
                                                "f4 lid.OnEnable"}));
  g_calls.clear();
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"f5 crate.Start", "f5 lid.Start", "f5 crate.Update", "f5 lid.Update"}));
}

TEST_F(PrefabTest, MadeDuringUpdateTheCopyStartsInTheNextFrame) {
  GameObject::Create("Spawner")->AddComponent<Spawner>()->crate = crate;
  // The copy appears during frame 2's update walk and yet gets no Start or Update in that frame.
  Step(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"f2 crate.Awake", "f2 crate.OnEnable", "f2 lid.Awake",
                                                "f2 lid.OnEnable"}));
  g_calls.clear();
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"f3 crate.Start", "f3 lid.Start", "f3 crate.Update", "f3 lid.Update"}));
}

TEST_F(PrefabTest, AnEmptyUnknownOrHollowPrefabLogsAnErrorAndMakesNothing) {
  // A builder that is registered but hands back nothing, unlike the other two cases, which have no
  // builder.
  Prefab::Register("Hollow", [] { return static_cast<GameObject*>(nullptr); });
  struct Case {
    Prefab prefab;
    const char* error;
  };
  const Case cases[] = {{Prefab(), "Prefab '' is not registered"},
                        {Prefab("Crat"), "Prefab 'Crat' is not registered"},
                        {Prefab("Hollow"), "Prefab 'Hollow' made no object"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // Both overloads are tried, with and without a place.
    for (bool placed : {false, true}) {
      Debug::ClearEntries();
      GameObject* go = placed ? Instantiate(c.prefab, Vector3::one(), Quaternion::identity()) : Instantiate(c.prefab);
      EXPECT_EQ(go, nullptr);
      EXPECT_EQ(LogLines(), std::vector<std::string>{std::string("error ") + c.error});
      EXPECT_TRUE(world().objects().empty());
      // Instantiate must not leave a build open on failure: later objects would then not wake on
      // creation.
      EXPECT_FALSE(world().building());
    }
  }
}

TEST_F(PrefabTest, TwoCopiesAreIndependentOfEachOther) {
  GameObject* a = Instantiate(crate);
  GameObject* b = Instantiate(crate);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  Transform* lidA = a->transform()->GetChild(0);
  Transform* lidB = b->transform()->GetChild(0);
  EXPECT_NE(lidA, lidB);
  EXPECT_NE(a->GetComponent<Recorder>(), b->GetComponent<Recorder>());

  a->GetComponent<Recorder>()->id = "a";
  lidA->SetLocalPosition(Vector3(0.0f, 5.0f, 0.0f));
  a->transform()->SetPosition(Vector3(3.0f, 0.0f, 0.0f));
  EXPECT_EQ(b->GetComponent<Recorder>()->id, "crate");
  EXPECT_EQ(lidB->localPosition(), Vector3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(b->transform()->position(), Vector3::zero());

  Handle<GameObject> gone(a);
  Handle<Transform> goneLid(lidA);
  Object::Destroy(a);
  Step();
  EXPECT_FALSE(gone);
  EXPECT_FALSE(goneLid);
  // b and its lid; a took its own lid along.
  ASSERT_EQ(world().objects().size(), 2u);
  EXPECT_EQ(b->transform()->GetChild(0), lidB);
  GameObject* c = Instantiate(crate);  // a later copy is made fresh, not from the changed one
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->transform()->GetChild(0)->localPosition(), Vector3(0.0f, 1.0f, 0.0f));
}

TEST_F(PrefabTest, ARegistrationReplacesTheBuilderAndAFreshProcessStateForgetsIt) {
  Prefab::Register("Crate", [] { return GameObject::Create("Barrel"); });
  // crate was made before this registration and still yields the new builder's object.
  GameObject* go = Instantiate(crate);
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->name(), "Barrel");
  // Equality goes by name; which builder is registered plays no part.
  EXPECT_EQ(Prefab("Crate"), crate);
  EXPECT_NE(Prefab("Barrel"), crate);

  ResetProcessState();
  EXPECT_EQ(Prefab::FindBuilder("Crate"), nullptr);
  // No fallback to an earlier builder: the call logs the error and returns null.
  EXPECT_EQ(Instantiate(crate), nullptr);
  EXPECT_TRUE(Logged(LogLevel::Error, "Prefab 'Crate' is not registered"));
}

}  // namespace
