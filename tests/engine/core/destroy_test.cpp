/*
 * Pins down when objects and components leave the world and in what order their callbacks run.
 * Tests build small trees of Tracers that write to the fixture's log, step once so that waking is
 * over, clear the log, destroy something and compare the lines. Destroy only marks and the flush
 * within a Step does the work, while a plain DestroyImmediate does it within the call. Later tests
 * destroy from inside OnDestroy, Update and Start, while the engine is walking its own lists. A
 * raw pointer dangles once its target has gone, so liveness is asked through a Handle.
 */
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
  // The Tracers' shared record, one "id.Callback" line per call. It also holds what waking wrote,
  // so tests clear it before the part they check.
  std::vector<std::string> log;
};

TEST_F(DestroyTest, AnObjectIsFoundUntilTheFlushAndAbsentAfter) {
  GameObject* go = Make("Box");
  Handle<GameObject> h(go);
  Handle<Tracer> t(go->GetComponent<Tracer>());
  // Destroy only marks: the object still answers to its handle and to Find until the Step below
  // reaches the flush.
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

// The walk is depth first, children in the order they were attached: a1 goes before its parent a,
// b follows, root is last. Each object gets both OnDisable and OnDestroy before the next one gets
// either.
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
  // Counted so far: 7 x 0.25 = 1.75 seconds, and the 20 paused frames added none. This frame
  // brings it to 2.0; quarters are exact in binary, so the sum does not fall short.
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

// A tree root{a, b}; one Tracer acts from inside its own OnDestroy while the tree goes.
struct TeardownCase {
  const char* name;
  bool immediate;        // the tree goes by DestroyImmediate(root), else by Destroy(root) and the flush
  const char* actor;     // whose OnDestroy acts
  // A plain function pointer takes only lambdas without captures, so everything an act needs, the
  // log included, comes in as an argument.
  void (*act)(GameObject* root, GameObject* a, GameObject* b, std::vector<std::string>& log);
  std::vector<std::string> expected;
};

const std::vector<std::string> kTreeGoes = {"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy",
                                            "root.OnDisable", "root.OnDestroy"};

TEST_F(DestroyTest, DestroyingWhatIsAlreadyGoingDoesNothingAlsoFromItsOwnTeardown) {
  const TeardownCase cases[] = {
      {"a child destroys its going parent at once", false, "a",
       [](GameObject* root, GameObject*, GameObject*, auto&) { Object::DestroyImmediate(root); }, kTreeGoes},
      {"the same inside DestroyImmediate of the parent", true, "a",
       [](GameObject* root, GameObject*, GameObject*, auto&) { Object::DestroyImmediate(root); }, kTreeGoes},
      {"an object destroys itself at once", false, "a",
       [](GameObject*, GameObject* a, GameObject*, auto&) { Object::DestroyImmediate(a); }, kTreeGoes},
      {"a behaviour destroys itself at once", true, "a",
       [](GameObject*, GameObject* a, GameObject*, auto&) { Object::DestroyImmediate(a->GetComponent<Tracer>()); },
       kTreeGoes},
      {"a going object destroys itself again later", false, "root",
       [](GameObject* root, GameObject*, GameObject*, auto&) { Object::Destroy(root); }, kTreeGoes},
      {"a child destroys a sibling that has not gone yet", false, "a",
       [](GameObject*, GameObject*, GameObject* b, auto&) { Object::DestroyImmediate(b); }, kTreeGoes},
      {"the parent destroys a component of its own", true, "root",
       [](GameObject* root, GameObject*, GameObject*, auto& log) {
         // The Tracer logs before it runs its hook, so root.OnDestroy comes ahead of extra.Awake.
         // The new component still gets its full set of four callbacks although its object is
         // already going.
         Object::DestroyImmediate(root->AddComponent<Tracer>("extra", log));
       },
       {"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy", "root.OnDisable", "root.OnDestroy",
        "extra.Awake", "extra.OnEnable", "extra.OnDisable", "extra.OnDestroy"}},
      {"a child attached during the parent's OnDestroy goes with it", false, "root",
       [](GameObject* root, GameObject*, GameObject*, auto& log) {
         // a and b have already gone when this runs, so the teardown must look at root's children
         // again after OnDestroy. Otherwise late would outlive its parent and the world would not
         // be empty below.
         GameObject* late = GameObject::Create("late");
         late->AddComponent<Tracer>("late", log);
         late->transform()->SetParent(root->transform());
       },
       {"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy", "root.OnDisable", "root.OnDestroy",
        "late.Awake", "late.OnEnable", "late.OnDisable", "late.OnDestroy"}},
  };
  for (const TeardownCase& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    GameObject* root = Make("root");
    GameObject* a = Make("a", root);
    GameObject* b = Make("b", root);
    // Comparing with a std::string compares the text, not the addresses of two literals. A name
    // other than "a" means root.
    GameObject* actor = c.actor == std::string("a") ? a : root;
    // c is captured by reference, which holds because the hook runs within this iteration, in
    // DestroyImmediate or in the Step(2) after Destroy.
    actor->GetComponent<Tracer>()->onDestroy = [&, root, a, b] { c.act(root, a, b, log); };
    Step();
    log.clear();
    if (c.immediate) Object::DestroyImmediate(root);
    else Object::Destroy(root);
    Step(2);
    EXPECT_EQ(log, c.expected);
    EXPECT_TRUE(world().objects().empty()) << "the whole tree is gone, nothing detached survives";
  }
}

// Destroy(component) on "x" (under "root", beside "sibling"; "x" also holds a Tracer "y"), whose OnDestroy acts.
TEST_F(DestroyTest, AComponentThatActsFromItsOwnOnDestroyIsNeverFreedUnderItself) {
  struct Case {
    const char* name;
    void (*act)(Tracer* self);
    std::vector<std::string> expected;
    // Names of the objects still in the world afterwards, in the world's own order, here the order
    // of creation.
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {"destroys itself at once", [](Tracer* self) { Object::DestroyImmediate(self); },
       {"x.OnDisable", "x.OnDestroy"}, {"root", "x", "sibling"}},
      {"destroys itself again", [](Tracer* self) { Object::Destroy(self); }, {"x.OnDisable", "x.OnDestroy"},
       {"root", "x", "sibling"}},
      {"destroys its object at once", [](Tracer* self) { Object::DestroyImmediate(self->gameObject()); },
       {"x.OnDisable", "x.OnDestroy", "y.OnDisable", "y.OnDestroy"}, {"root", "sibling"}},
      {"destroys its object's parent at once",
       [](Tracer* self) { Object::DestroyImmediate(self->transform()->parent()->gameObject()); },
       {"x.OnDisable", "x.OnDestroy", "y.OnDisable", "y.OnDestroy", "sibling.OnDisable", "sibling.OnDestroy",
        "root.OnDisable", "root.OnDestroy"},
       {}},
      {"schedules a delayed call on itself", [](Tracer* self) { self->Invoke("Missing", 0.0f); },
       {"x.OnDisable", "x.OnDestroy"}, {"root", "x", "sibling"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* root = Make("root");
    GameObject* x = Make("x", root);
    x->AddComponent<Tracer>("y", log);
    Make("sibling", root);
    Tracer* self = x->GetComponent<Tracer>();
    Handle<Tracer> h(self);
    self->onDestroy = [&c, self] { c.act(self); };
    Step();
    log.clear();
    Object::Destroy(self);
    // The second frame gives the zero-delay call a chance to run, which it must not take.
    Step(2);
    EXPECT_EQ(log, c.expected);
    EXPECT_FALSE(h);
    std::vector<std::string> left;
    for (const auto& go : world().objects()) left.push_back(go->name());
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(LogLines(), std::vector<std::string>{}) << "a delayed call of a destroyed behaviour never runs";
    while (!world().objects().empty()) Object::DestroyImmediate(world().objects().front().get());
    log.clear();
  }
}

// Destroys itself and a sibling from Update while the walk is on.
class Destroyer : public Behaviour {
 public:
  GameObject* victim = nullptr;
  int updates = 0;
  void Update() override {
    ++updates;
    if (victim) Object::DestroyImmediate(victim);
    // Cleared so that the next Update does not destroy through a pointer to an object that is
    // gone.
    victim = nullptr;
  }
};

class Counter : public Behaviour {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// Walk order is d, v, after, so v vanishes from the middle while d's Update is running. Counts of
// 2 after two frames show that the removal neither skipped the entry behind it nor ran one twice.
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
  // Static, so a start still counts after its component was destroyed.
  static inline int starts = 0;
  void Start() override { ++starts; }
};

// Starts run in creation order: victim counts 1, killer removes it, and after must still count 2.
// A walk by plain index would lose that last one when the list shrinks under it.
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
