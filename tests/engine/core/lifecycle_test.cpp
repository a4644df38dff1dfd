/*
 * Checks the order and timing of behaviour callbacks across frames. Recorders write lines such as
 * "f1 A.Start" into one global list, and the tests compare it with the exact sequence they expect.
 * Active objects made outside a build wake inside AddComponent, in frame 0 here; those made
 * between BeginBuild and EndBuild wait for its end. Start, the updates, coroutines and the flush
 * of destroyed objects come with Step. The list outlives a test, so each one clears it first.
 */
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "tests/support/headless_test.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;

void Record(const std::string& who, const char* what) {
  std::string call = "f";  // appended: GCC 12 at -O3 reports a false overlap for "f" + std::string
  call += std::to_string(Time::frameCount()) + " " + who + "." + what;
  g_calls.push_back(std::move(call));
}

class Recorder : public Behaviour {
 public:
  // The id comes through the constructor because Awake may run inside AddComponent, before the
  // caller could set a field.
  Recorder(std::string id_, bool routines = false) : id(std::move(id_)), withRoutines(routines) {}
  std::string id;
  bool withRoutines = false;

  void Awake() override { Record(id, "Awake"); }
  void OnEnable() override { Record(id, "OnEnable"); }
  void Start() override {
    Record(id, "Start");
    if (withRoutines) {
      StartCoroutine(EveryFrame());
      StartCoroutine(EveryEndOfFrame());
    }
  }
  void FixedUpdate() override { Record(id, "FixedUpdate"); }
  void Update() override { Record(id, "Update"); }
  void LateUpdate() override { Record(id, "LateUpdate"); }
  void OnGUI() override {
    if (withRoutines) Record(id, "OnGUI");
  }
  void OnDisable() override { Record(id, "OnDisable"); }
  void OnDestroy() override { Record(id, "OnDestroy"); }

 private:
  Routine EveryFrame() {
    for (;;) {
      // Waits before it records: started in frame 1, it first writes in frame 2.
      co_await nullptr;
      Record(id, "routine");
    }
  }
  Routine EveryEndOfFrame() {
    for (;;) {
      // This wait ends in the same frame it begins in, so the first line already appears in frame
      // 1.
      co_await WaitForEndOfFrame();
      Record(id, "endOfFrame");
    }
  }
};

Recorder* MakeRecorder(const std::string& id, bool withRoutines = false) {
  GameObject* go = GameObject::Create(id);
  go->SetActive(true);
  return go->AddComponent<Recorder>(id, withRoutines);
}

// Frame 1 creates B, destroys C and disables D; frame 2 re-enables D.
class Director : public Behaviour {
 public:
  Recorder* c = nullptr;
  Recorder* d = nullptr;
  void Update() override {
    if (Time::frameCount() == 1) {
      // B wakes on the spot, but its Start and first Update wait for frame 2.
      MakeRecorder("B");
      // Only a mark: C still gets Update and LateUpdate in this frame and goes in the flush.
      Object::Destroy(c->gameObject());
      // D's turn comes after the Director's, so it loses this frame's Update and LateUpdate; Start
      // and FixedUpdate have already run.
      d->SetEnabled(false);
    } else if (Time::frameCount() == 2) {
      d->SetEnabled(true);
    }
  }
};

class LifecycleTest : public HeadlessTest {};

TEST_F(LifecycleTest, CallbacksFollowTheFrameOrderOverThreeFrames) {
  g_calls.clear();
  // Made first so that its Update runs ahead of A, C and D and its changes take effect in the same
  // frame.
  auto* director = GameObject::Create("Director")->AddComponent<Director>();
  MakeRecorder("A", true);
  director->c = MakeRecorder("C");
  director->d = MakeRecorder("D");

  Step(3, 0.02f);  // one fixed step per frame

  const std::vector<std::string> expected = {
      // created before the first frame: woken at once
      "f0 A.Awake", "f0 A.OnEnable", "f0 C.Awake", "f0 C.OnEnable", "f0 D.Awake", "f0 D.OnEnable",
      // frame 1: Start, fixed step, Update (B made, C marked, D disabled), routines, LateUpdate, GUI, end of frame, flush
      "f1 A.Start", "f1 C.Start", "f1 D.Start",
      "f1 A.FixedUpdate", "f1 C.FixedUpdate", "f1 D.FixedUpdate",
      "f1 B.Awake", "f1 B.OnEnable", "f1 D.OnDisable", "f1 A.Update", "f1 C.Update",
      "f1 A.LateUpdate", "f1 C.LateUpdate",
      "f1 A.OnGUI", "f1 A.OnGUI",
      "f1 A.endOfFrame",
      "f1 C.OnDisable", "f1 C.OnDestroy",
      // frame 2: B starts; D comes back before its own Update
      "f2 B.Start",
      "f2 A.FixedUpdate", "f2 B.FixedUpdate",
      "f2 D.OnEnable", "f2 A.Update", "f2 D.Update", "f2 B.Update",
      "f2 A.routine",
      "f2 A.LateUpdate", "f2 D.LateUpdate", "f2 B.LateUpdate",
      "f2 A.OnGUI", "f2 A.OnGUI",
      "f2 A.endOfFrame",
      // frame 3: everyone runs
      "f3 A.FixedUpdate", "f3 D.FixedUpdate", "f3 B.FixedUpdate",
      "f3 A.Update", "f3 D.Update", "f3 B.Update",
      "f3 A.routine",
      "f3 A.LateUpdate", "f3 D.LateUpdate", "f3 B.LateUpdate",
      "f3 A.OnGUI", "f3 A.OnGUI",
      "f3 A.endOfFrame",
  };
  EXPECT_EQ(g_calls, expected);
}

TEST_F(LifecycleTest, AnInactiveObjectWakesWhenActivated) {
  g_calls.clear();
  GameObject* go = GameObject::Create("X");
  // Comes before AddComponent, which would otherwise wake the Recorder at once.
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>("X");
  r->SetEnabled(false);  // never woken: nothing fires
  r->SetEnabled(true);
  EXPECT_TRUE(g_calls.empty());
  go->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"f0 X.Awake", "f0 X.OnEnable"}));
  go->SetActive(false);
  go->SetActive(false);  // no change, no call
  EXPECT_EQ(g_calls.back(), "f0 X.OnDisable");
  EXPECT_EQ(g_calls.size(), 3u);
}

TEST_F(LifecycleTest, ABuildWakesEverythingInCreationOrderAtItsEnd) {
  g_calls.clear();
  world().BeginBuild();
  MakeRecorder("P");
  Recorder* q = MakeRecorder("Q");
  q->SetEnabled(false);  // authored disabled: wakes, but no OnEnable
  EXPECT_TRUE(g_calls.empty());
  // Wakes object by object: P gets Awake and OnEnable before Q gets Awake.
  world().EndBuild();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"f0 P.Awake", "f0 P.OnEnable", "f0 Q.Awake"}));
}

TEST_F(LifecycleTest, ChildrenFollowTheirParentsActiveState) {
  g_calls.clear();
  Recorder* parent = MakeRecorder("Parent");
  Recorder* child = MakeRecorder("Child");
  child->transform()->SetParent(parent->transform());
  g_calls.clear();
  parent->gameObject()->SetActive(false);
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
  EXPECT_TRUE(child->gameObject()->activeSelf());
  EXPECT_EQ(g_calls, (std::vector<std::string>{"f0 Parent.OnDisable", "f0 Child.OnDisable"}));
  g_calls.clear();
  // Its parent is off, so this brings no callback; it only keeps the child off when the parent
  // returns.
  child->gameObject()->SetActive(false);
  parent->gameObject()->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"f0 Parent.OnEnable"}));
}

// Destroys its own object when it wakes, as the later copy of a kept manager does.
class Leaver : public Behaviour {
 public:
  void Awake() override { Object::Destroy(gameObject()); }
};

TEST_F(LifecycleTest, WhatIsMarkedBeforeItsStartNeverStartsOrUpdates) {
  g_calls.clear();
  // The build holds Leaver's Awake back until Copy has both components and all three objects
  // exist.
  world().BeginBuild();
  GameObject* copy = GameObject::Create("Copy");
  copy->AddComponent<Leaver>();
  copy->AddComponent<Recorder>("Copy");
  Recorder* alone = MakeRecorder("Alone");
  MakeRecorder("Kept");
  world().EndBuild();
  Object::Destroy(alone);  // the component alone, its object stays
  Handle<GameObject> gone(copy);
  // Copy's Recorder still woke, since Leaver's Destroy only marked the object. In frame 1 neither
  // it nor Alone starts or updates, and the flush takes them in the order they were marked, after
  // Kept's LateUpdate.
  Step(2);
  EXPECT_FALSE(gone.alive());
  EXPECT_EQ(g_calls, (std::vector<std::string>{
                         "f0 Copy.Awake", "f0 Copy.OnEnable", "f0 Alone.Awake", "f0 Alone.OnEnable", "f0 Kept.Awake",
                         "f0 Kept.OnEnable", "f1 Kept.Start", "f1 Kept.Update",
                         "f1 Kept.LateUpdate", "f1 Copy.OnDisable", "f1 Copy.OnDestroy", "f1 Alone.OnDisable",
                         "f1 Alone.OnDestroy", "f2 Kept.FixedUpdate", "f2 Kept.Update", "f2 Kept.LateUpdate"}));
}

}  // namespace
