/*
 * Checks when a scene switch happens and in what order objects die and wake around it. LoadScene()
 * only records a request; the switch comes at the end of a frame, tears down the old scene's
 * objects, spares those marked DontDestroyOnLoad, and then fills the new scene. Tracers write each
 * lifecycle call into a shared log, which the tests compare as a whole. The fixture starts in
 * TestSceneA with an empty log, and each Step() runs one frame.
 */
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/headless_test.h"
#include "tests/support/tracer.h"

#include <string>
#include <vector>

namespace {

class SceneTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    for (const std::string id : {"A", "B", "C"}) {
      // The callback captures this fixture, so it is usable only during this test; SetUp registers
      // the names again for the next one.
      SceneManager::Register("TestScene" + id, [this, id] { Populate(id); });
    }
    ASSERT_TRUE(world().LoadSceneNow("TestSceneA"));
    // Drops the Awake and OnEnable entries of scene A, so that a test sees just what it causes.
    log.clear();
  }
  // Each scene holds one object "ID-object" with a Tracer "ID".
  void Populate(const std::string& id) { GameObject::Create(id + "-object")->AddComponent<Tracer>(id, log); }
  std::vector<std::string> log;
};

// Issues its queued load requests from within a frame and notes which scene is active straight
// afterwards.
class Loader : public Behaviour {
 public:
  std::vector<std::string> requests;
  std::string seenAfterRequest;
  void Update() override {
    for (const auto& r : requests) SceneManager::LoadScene(r);
    if (!requests.empty()) seenAfterRequest = SceneManager::GetActiveScene().name;
    // Cleared after use, otherwise an object that survives the switch would ask for the same
    // scenes in every frame.
    requests.clear();
  }
};

TEST_F(SceneTest, ALoadTakesEffectAfterTheFrameThatAskedAndTheLastRequestWins) {
  GameObject* keeper = GameObject::Create("keeper");
  Object::DontDestroyOnLoad(keeper);
  auto* loader = keeper->AddComponent<Loader>();
  Step();
  loader->requests = {"TestSceneA", "TestSceneB"};
  Step();
  EXPECT_EQ(loader->seenAfterRequest, "TestSceneA") << "the rest of the frame runs on the old scene";
  EXPECT_EQ(SceneManager::GetActiveScene().name, "TestSceneB");
  EXPECT_EQ(GameObject::Find("A-object"), nullptr);
  EXPECT_NE(GameObject::Find("B-object"), nullptr);
}

TEST_F(SceneTest, OldSceneGoesBeforeTheNewWakesAndKeptObjectsSurvive) {
  GameObject* kept = GameObject::Create("kept");
  kept->AddComponent<Tracer>("kept", log);
  GameObject* child = GameObject::Create("kept-child");
  child->transform()->SetParent(kept->transform());
  Object::DontDestroyOnLoad(kept);
  Handle<Tracer> keptTracer(kept->GetComponent<Tracer>());
  Step();
  log.clear();
  SceneManager::LoadScene("TestSceneB");
  Step();
  // The old scene is finished before the new one wakes. B.Start is not there yet, since it runs in
  // the following frame.
  EXPECT_EQ(log, (std::vector<std::string>{"A.OnDisable", "A.OnDestroy", "B.Awake", "B.OnEnable"}));
  EXPECT_TRUE(keptTracer);
  EXPECT_NE(GameObject::Find("kept/kept-child"), nullptr);
  Step();
  EXPECT_EQ(log.back(), "B.Start");
}

TEST_F(SceneTest, ASceneRequestedFromAnOldSceneOnDestroyIsTheNextFramesRequest) {
  for (const bool async : {false, true}) {
    SCOPED_TRACE(async ? "async switch" : "switch");
    ASSERT_TRUE(world().LoadSceneNow("TestSceneA"));
    // Asks for a third scene while the switch from A to B is tearing A down. It must wait for the
    // next frame and not disturb the switch in progress.
    GameObject::Find("A-object")->GetComponent<Tracer>()->onDestroy = [] { SceneManager::LoadScene("TestSceneC"); };
    std::vector<std::string> loaded;
    // Pairs the reported name with the active scene, which shows that both already agree when the
    // callback runs.
    world().onSceneLoaded = [&](const std::string& name) {
      loaded.push_back(name + " as " + SceneManager::GetActiveScene().name);
    };
    if (async) {
      SceneManager::LoadSceneAsync("TestSceneB");
      // An async load takes three steps. Two pass here, so the shared Step() below completes the
      // switch in both variants.
      Step(2);
    } else {
      SceneManager::LoadScene("TestSceneB");
    }
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestSceneB") << "the switch in progress keeps its own name";
    EXPECT_NE(GameObject::Find("B-object"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"TestSceneB as TestSceneB"}));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestSceneC");
    EXPECT_EQ(GameObject::Find("B-object"), nullptr);
    EXPECT_NE(GameObject::Find("C-object"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"TestSceneB as TestSceneB", "TestSceneC as TestSceneC"}));
    // The callback refers to a local of this iteration, so it must be gone before the local is.
    world().onSceneLoaded = nullptr;
  }
}

TEST_F(SceneTest, WhatAnOldSceneOnDestroyMakesOrDestroysGoesWithTheOldScene) {
  GameObject* keeper = GameObject::Create("keeper");
  keeper->AddComponent<Tracer>("keeper", log);
  Object::DontDestroyOnLoad(keeper);
  Handle<GameObject> keptHandle(keeper);
  GameObject* holder = GameObject::Create("holder");
  Object::DontDestroyOnLoad(holder);
  Handle<Tracer> heldTracer(holder->AddComponent<Tracer>("held", log));
  GameObject* old = GameObject::Find("A-object");
  // Runs in the middle of the teardown: it makes one loose object and one under the dying object,
  // then destroys a kept object and just a component of another.
  old->GetComponent<Tracer>()->onDestroy = [this, old, keeper, holder] {
    GameObject::Create("straggler")->AddComponent<Tracer>("straggler", log);
    GameObject* late = GameObject::Create("late");
    late->AddComponent<Tracer>("late", log);
    late->transform()->SetParent(old->transform());
    Object::Destroy(keeper);
    Object::Destroy(holder->GetComponent<Tracer>());
  };
  Step();
  log.clear();
  SceneManager::LoadScene("TestSceneB");
  Step();
  // The late object goes first because it was parented to the object being destroyed, then the
  // loose one, then the two requested destructions. All of it comes before B.Awake, so nothing
  // leaks into the new scene.
  EXPECT_EQ(log, (std::vector<std::string>{"A.OnDisable", "A.OnDestroy", "straggler.Awake", "straggler.OnEnable",
                                           "late.Awake", "late.OnEnable", "late.OnDisable", "late.OnDestroy",
                                           "straggler.OnDisable", "straggler.OnDestroy", "keeper.OnDisable",
                                           "keeper.OnDestroy", "held.OnDisable", "held.OnDestroy", "B.Awake",
                                           "B.OnEnable"}));
  EXPECT_FALSE(keptHandle) << "a kept object destroyed by the old scene goes in the same teardown";
  EXPECT_FALSE(heldTracer) << "so does a kept object's component";
  std::vector<std::string> left;
  for (const auto& go : world().objects()) left.push_back(go->name());
  // The holder survives, as only its component was destroyed.
  EXPECT_EQ(left, (std::vector<std::string>{"holder", "B-object"}));
}

TEST_F(SceneTest, AnUnknownOrEmptyNameLogsAndChangesNothing) {
  for (const char* name : {"Nowhere", ""}) {
    SceneManager::LoadScene(name);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestSceneA");
    EXPECT_TRUE(Logged(LogLevel::Error, "Scene '" + std::string(name) + "' is not in the build"));
  }
  EXPECT_NE(GameObject::Find("A-object"), nullptr);
  // An unknown name gives no operation, so callers have to check for null before using it.
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(SceneTest, AnAsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
  auto op = SceneManager::LoadSceneAsync("TestSceneB");
  ASSERT_NE(op, nullptr);
  // Set before the first step; otherwise the load would activate on its third step.
  op->SetAllowSceneActivation(false);
  EXPECT_FLOAT_EQ(op->progress(), 0.0f);
  std::vector<float> progress;
  for (int i = 0; i < 6; ++i) {
    Step();
    progress.push_back(op->progress());
  }
  // Progress grows by 0.3 per step and then waits at 0.9, with the old scene still active.
  EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f}));
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name, "TestSceneA");
  op->SetAllowSceneActivation(true);
  // One step is enough to finish, as the loading part was already complete.
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "TestSceneB");
}

// The operation is taken by value, so the routine shares ownership while suspended. The log is a
// reference and must outlive the routine.
Routine AwaitLoad(std::shared_ptr<AsyncOperation> op, std::vector<std::string>& log) {
  co_await op;
  log.push_back("loaded f" + std::to_string(Time::frameCount()) + " " + SceneManager::GetActiveScene().name);
}

TEST_F(SceneTest, ARoutineCanAwaitAnAsyncLoad) {
  // The routine runs on a kept object, because the load removes the unkept objects of the old
  // scene.
  GameObject* keeper = GameObject::Create("keeper");
  Object::DontDestroyOnLoad(keeper);
  auto* b = keeper->AddComponent<Loader>();
  std::vector<std::string> loaded;
  b->StartCoroutine(AwaitLoad(SceneManager::LoadSceneAsync("TestSceneB"), loaded));
  Step(5);
  // The switch takes three steps, and the routine resumes at frame count 4 with the new scene
  // already active.
  EXPECT_EQ(loaded, (std::vector<std::string>{"loaded f4 TestSceneB"}));
}

}  // namespace
