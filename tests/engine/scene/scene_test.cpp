#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/headless_test.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_log;

class Tracer : public Behaviour {
 public:
  explicit Tracer(std::string id_) : id(std::move(id_)) {}
  std::string id;
  void Awake() override { g_log.push_back(id + ".Awake"); }
  void Start() override { g_log.push_back(id + ".Start"); }
  void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

void Populate(const std::string& scene) {
  GameObject::Create(scene + "-object")->AddComponent<Tracer>(scene);
}

class SceneTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_log.clear();
    SceneManager::Register("TestSceneA", [] { Populate("A"); });
    SceneManager::Register("TestSceneB", [] { Populate("B"); });
    ASSERT_TRUE(world().LoadSceneNow("TestSceneA"));
    g_log.clear();
  }
};

class Loader : public Behaviour {
 public:
  std::vector<std::string> requests;
  std::string seenAfterRequest;
  void Update() override {
    for (const auto& r : requests) SceneManager::LoadScene(r);
    if (!requests.empty()) seenAfterRequest = SceneManager::GetActiveScene().name;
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
  kept->AddComponent<Tracer>("kept");
  GameObject* child = GameObject::Create("kept-child");
  child->transform()->SetParent(kept->transform());
  Object::DontDestroyOnLoad(kept);
  Handle<Tracer> keptTracer(kept->GetComponent<Tracer>());
  Step();
  g_log.clear();
  SceneManager::LoadScene("TestSceneB");
  Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"A.OnDestroy", "B.Awake"}));
  EXPECT_TRUE(keptTracer);
  EXPECT_NE(GameObject::Find("kept/kept-child"), nullptr);
  Step();
  EXPECT_EQ(g_log.back(), "B.Start");
}

TEST_F(SceneTest, AnUnknownOrEmptyNameLogsAndChangesNothing) {
  for (const char* name : {"Nowhere", ""}) {
    SceneManager::LoadScene(name);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestSceneA");
    EXPECT_TRUE(Logged(LogLevel::Error, "Scene '" + std::string(name) + "' is not in the build"));
  }
  EXPECT_NE(GameObject::Find("A-object"), nullptr);
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(SceneTest, AnAsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
  auto op = SceneManager::LoadSceneAsync("TestSceneB");
  ASSERT_NE(op, nullptr);
  op->SetAllowSceneActivation(false);
  EXPECT_FLOAT_EQ(op->progress(), 0.0f);
  std::vector<float> progress;
  for (int i = 0; i < 6; ++i) {
    Step();
    progress.push_back(op->progress());
  }
  EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f}));
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name, "TestSceneA");
  op->SetAllowSceneActivation(true);
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "TestSceneB");
}

Routine AwaitLoad(std::shared_ptr<AsyncOperation> op, std::vector<std::string>& log) {
  co_await op;
  log.push_back("loaded f" + std::to_string(Time::frameCount()) + " " + SceneManager::GetActiveScene().name);
}

TEST_F(SceneTest, ARoutineCanAwaitAnAsyncLoad) {
  GameObject* keeper = GameObject::Create("keeper");
  Object::DontDestroyOnLoad(keeper);
  auto* b = keeper->AddComponent<Loader>();
  std::vector<std::string> log;
  b->StartCoroutine(AwaitLoad(SceneManager::LoadSceneAsync("TestSceneB"), log));
  Step(5);
  EXPECT_EQ(log, (std::vector<std::string>{"loaded f4 TestSceneB"}));
}

}  // namespace
