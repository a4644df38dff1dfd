/*
 * Checks how an event treats the handlers it is given: which are equal, which are ignored and
 * which are skipped on Invoke. Each Target writes its object and method name into the fixture's
 * calls, so an assertion sees who was called.
 */
#include "engine/core/event.h"

#include "engine/core/game_object.h"
#include "tests/support/headless_test.h"

#include <string>
#include <vector>

namespace {

class Target : public Behaviour {
 public:
  std::vector<std::string>* calls = nullptr;
  void A() { calls->push_back(name() + ".A"); }
  void B() { calls->push_back(name() + ".B"); }
};

class EventHandlerTest : public HeadlessTest {
 protected:
  Target* Make(const std::string& name) {
    Target* t = GameObject::Create(name)->AddComponent<Target>();
    // Must be set before any Invoke, since A and B write through the pointer unchecked.
    t->calls = &calls;
    return t;
  }
  std::vector<std::string> calls;
};

TEST_F(EventHandlerTest, HandlerValuesAreEqualByObjectAndMethod) {
  Target* x = Make("x");
  Target* y = Make("y");
  using H = Event<>::Handler;
  EXPECT_EQ(H(x, &Target::A), H(x, &Target::A));
  EXPECT_NE(H(x, &Target::A), H(x, &Target::B));
  EXPECT_NE(H(x, &Target::A), H(y, &Target::A));
  EXPECT_EQ(H(static_cast<Target*>(nullptr), &Target::A), H());
  EXPECT_NE(H(), H(x, &Target::A));
}

TEST_F(EventHandlerTest, AnUnboundHandlerIsNeverSubscribedNorRemovesAnything) {
  Target* x = Make("x");
  Event<> e;
  e.Add(x, &Target::A);
  e.Add(Event<>::Handler());
  e.Remove(Event<>::Handler());
  EXPECT_EQ(e.count(), 1u);
  e.Invoke();
  EXPECT_EQ(calls, std::vector<std::string>{"x.A"});
}

TEST_F(EventHandlerTest, AHandlerWhoseObjectIsGoneIsSkipped) {
  Target* x = Make("x");
  Target* y = Make("y");
  Event<> e;
  e.Add(x, &Target::A);
  e.Add(y, &Target::B);
  // Nothing unsubscribes x here, so the event itself must notice the dead target on Invoke.
  Object::DestroyImmediate(x->gameObject());
  e.Invoke();
  EXPECT_EQ(calls, std::vector<std::string>{"y.B"});
}

}  // namespace
