#include "engine/core/world.h"
#include "tests/support/headless_test.h"
#include "tests/support/tracer.h"

#include <string>
#include <vector>

namespace {

class DestroyTest : public HeadlessTest {
 protected:
  // An object with a Tracer of the same name, under `parent` if given.
  GameObject* Make(const std::string& id, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(id);
    if (parent) go->transform()->SetParent(parent->transform());
    go->AddComponent<Tracer>(id, log);
    return go;
  }
  std::vector<std::string> log;
};

TEST_F(DestroyTest, AnObjectIsFoundUntilTheFlushAndAbsentAfter) {
  GameObject* go = Make("Box");
  Handle<GameObject> h(go);
  Handle<Tracer> t(go->GetComponent<Tracer>());
  Object::Destroy(go);
  EXPECT_TRUE(h);
  EXPECT_EQ(GameObject::Find("Box"), go);
  EXPECT_TRUE(go->markedForDestroy());
  Step();
  EXPECT_FALSE(h);
  EXPECT_FALSE(t);
  EXPECT_EQ(h.get(), nullptr);
  EXPECT_EQ(GameObject::Find("Box"), nullptr);
}

TEST_F(DestroyTest, ChildrenGoBeforeTheirParent) {
  GameObject* root = Make("root");
  GameObject* a = Make("a", root);
  Make("a1", a);
  Make("b", root);
  Step();
  log.clear();
  Object::Destroy(root);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a1.OnDisable", "a1.OnDestroy", "a.OnDisable", "a.OnDestroy",
                                             "b.OnDisable", "b.OnDestroy", "root.OnDisable", "root.OnDestroy"}));
}

TEST_F(DestroyTest, DestroyingTwiceOrSomethingGoneIsHarmless) {
  GameObject* go = Make("x");
  Handle<GameObject> h(go);
  Step();
  log.clear();
  Object::Destroy(go);
  Object::Destroy(go);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"x.OnDisable", "x.OnDestroy"}));
  Object::Destroy(h.get());  // null now
  Step();
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(DestroyTest, DelayedDestroyWaitsForScaledTime) {
  Handle<GameObject> h(Make("later"));
  Object::Destroy(h.get(), 2.0f);
  Step(7, 0.25f);
  EXPECT_TRUE(h);
  Time::SetTimeScale(0.0f);
  Step(20, 0.25f);
  EXPECT_TRUE(h) << "paused time does not count";
  Time::SetTimeScale(1.0f);
  Step(1, 0.25f);
  EXPECT_FALSE(h);
}

TEST_F(DestroyTest, ImmediateDestroyAndComponentDestroy) {
  GameObject* go = Make("now");
  auto* second = go->AddComponent<Tracer>("second", log);
  Handle<Tracer> hs(second);
  Step();
  log.clear();
  Object::Destroy(second);
  Step();
  EXPECT_FALSE(hs);
  EXPECT_NE(go->GetComponent<Tracer>(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"second.OnDisable", "second.OnDestroy"}));
  Handle<GameObject> h(go);
  Object::DestroyImmediate(go);
  EXPECT_FALSE(h);
  EXPECT_EQ(log.back(), "now.OnDestroy");
}

// Destroys itself and a sibling from Update while the walk is on.
class Destroyer : public Behaviour {
 public:
  GameObject* victim = nullptr;
  int updates = 0;
  void Update() override {
    ++updates;
    if (victim) Object::DestroyImmediate(victim);
    victim = nullptr;
  }
};

class Counter : public Behaviour {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

TEST_F(DestroyTest, ImmediateDestroyDuringTheUpdateWalkSkipsTheRemoved) {
  auto* d = GameObject::Create("d")->AddComponent<Destroyer>();
  GameObject* v = GameObject::Create("v");
  v->AddComponent<Counter>();
  auto* after = GameObject::Create("after")->AddComponent<Counter>();
  Step();
  d->victim = v;
  Step();
  EXPECT_EQ(after->updates, 2);
  EXPECT_EQ(d->updates, 2);
}

TEST_F(DestroyTest, HandlesNeverAliasALaterObject) {
  GameObject* a = GameObject::Create("a");
  Handle<GameObject> h(a);
  Object::DestroyImmediate(a);
  GameObject* b = GameObject::Create("b");  // may reuse the slot
  EXPECT_FALSE(h);
  EXPECT_NE(h.get(), b);
}

}  // namespace

namespace {

class StartKiller : public Behaviour {
 public:
  GameObject* victim = nullptr;
  void Start() override { Object::DestroyImmediate(victim); }
};

class StartCounter : public Behaviour {
 public:
  static inline int starts = 0;
  void Start() override { ++starts; }
};

TEST_F(DestroyTest, RemovingAnEarlierComponentDuringTheStartsSkipsNoLaterOne) {
  StartCounter::starts = 0;
  GameObject* victim = GameObject::Create("victim");
  victim->AddComponent<StartCounter>();
  auto* killer = GameObject::Create("killer")->AddComponent<StartKiller>();
  GameObject::Create("after")->AddComponent<StartCounter>();
  killer->victim = victim;
  Step();
  EXPECT_EQ(StartCounter::starts, 2) << "the victim started before it went; the one after it still starts";
}

}  // namespace
