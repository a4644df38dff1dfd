/*
 * Exercises removal and raising of events, and the return of StaticValue globals to their first
 * values. Listeners append to one global list that SetUp empties, so each test reads only its own
 * calls.
 */
#include "engine/core/event.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "tests/support/headless_test.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;

class Listener : public Behaviour {
 public:
  std::string id;
  void A() { g_calls.push_back(id + ".A"); }
  void B() { g_calls.push_back(id + ".B"); }
};

class EventTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_calls.clear();
  }
  Listener* Make(const std::string& id) {
    auto* l = GameObject::Create(id)->AddComponent<Listener>();
    l->id = id;
    return l;
  }
};

TEST_F(EventTest, HandlersAreEqualByObjectAndMethod) {
  Event<> e;
  Listener* x = Make("x");
  Listener* y = Make("y");
  e.Add(x, &Listener::A);
  e.Add(y, &Listener::A);
  e.Add(x, &Listener::A);
  e.Remove(x, &Listener::B);  // another method: nothing removed
  EXPECT_EQ(e.count(), 3u);
  // The list is x, y, x. Dropping the last x leaves x.A, y.A; dropping the first would give y.A,
  // x.A.
  e.Remove(x, &Listener::A);  // the most recent equal one
  e.Invoke();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"x.A", "y.A"}));
}

class SelfRemover : public Behaviour {
 public:
  Event<>* event = nullptr;
  int calls = 0;
  void Handle() {
    ++calls;
    // Changes the handler list while Invoke is going through it, hence the snapshot; the second
    // Invoke no longer finds this handler, so calls stays at 1.
    event->Remove(this, &SelfRemover::Handle);
  }
};

TEST_F(EventTest, RaisingCallsASnapshotAndSkipsDestroyedObjects) {
  Event<> e;
  auto* s = GameObject::Create("s")->AddComponent<SelfRemover>();
  s->event = &e;
  e.Add(s, &SelfRemover::Handle);
  Listener* gone = Make("gone");
  e.Add(gone, &Listener::A);
  Object::DestroyImmediate(gone->gameObject());
  e.Invoke();
  e.Invoke();
  EXPECT_EQ(s->calls, 1);
  EXPECT_TRUE(g_calls.empty());
}

StaticValue<int> g_counter{7};
StaticValue<Handle<Listener>> g_instance;

TEST_F(EventTest, ResetProcessStateRestoresEveryStatic) {
  g_counter = 12;
  ++g_counter;
  g_instance = Handle<Listener>(Make("i"));
  EXPECT_EQ(static_cast<int>(g_counter), 13);
  EXPECT_TRUE(g_instance.get());
  // Puts back the constructor value 7, not zero and not the assigned 13.
  ResetProcessState();
  EXPECT_EQ(static_cast<int>(g_counter), 7);
  EXPECT_FALSE(g_instance.get());
}

}  // namespace
