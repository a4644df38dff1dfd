/*
 * Checks in which frame a routine resumes after each kind of wait, and how routines, delayed calls
 * and messages behave by name. Helper components start the routines, Step drives whole frames with
 * a chosen length, and the routines record Time::frameCount() or a log entry when they resume.
 * Comparing complete lists catches a resume that is late, early or repeated. Expected frames count
 * from a fresh fixture, where the first Step is frame 1.
 */
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "tests/support/headless_test.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs one routine made by a factory and records the frame of each resume.
class Runner : public Behaviour {
 public:
  std::function<Routine(Runner&)> make;
  std::vector<std::int64_t> resumes;
  bool finished = false;
  Coroutine handle;

  // The routine's first part runs before StartCoroutine returns, so resumes may already hold an
  // entry by the time handle is assigned.
  void Go() { handle = StartCoroutine(make(*this)); }
  void Mark() { resumes.push_back(Time::frameCount()); }
};

// Only attaches the component and stores the factory; nothing runs until Go. This lets a test
// change the time scale or deactivate the object first.
Runner* MakeRunner(std::function<Routine(Runner&)> make) {
  auto* r = GameObject::Create("runner")->AddComponent<Runner>();
  r->make = std::move(make);
  return r;
}

class RoutineTest : public HeadlessTest {};

struct TimingCase {
  const char* name;
  float dt;
  float timeScale;
  std::function<Routine(Runner&)> make;
  // Usually more than the wait needs, so a second, unwanted resume would show up in the list.
  int frames;
  std::vector<std::int64_t> expected;  // frames in which the routine resumed
};

Routine SecondsWait(Runner& r, float s) {
  co_await WaitForSeconds{s};
  r.Mark();
}

Routine RealtimeWait(Runner& r, float s) {
  co_await WaitForSecondsRealtime{s};
  r.Mark();
}

Routine RepeatedNextFrame(Runner& r) {
  for (int i = 0; i < 3; ++i) {
    co_await nullptr;
    r.Mark();
  }
}

// The frame number is captured by value, so the predicate does not depend on the parameter. The
// Runner is held by reference and has to outlive the routine.
Routine UntilFrame(Runner& r, std::int64_t frame) {
  co_await WaitUntil{[frame] { return Time::frameCount() >= frame; }};
  r.Mark();
}

TEST_F(RoutineTest, ResumeFramesFollowTheWaitRules) {
  // At scale 0.5 a 0.25 s frame adds 0.125 s of scaled time, so one second takes 8 frames.
  const TimingCase cases[] = {
      // started before frame 1 (time 0): 0.25 s frames reach 1 s in frame 4
      {"one second at 0.25", 0.25f, 1.0f, [](Runner& r) { return SecondsWait(r, 1.0f); }, 8, {4}},
      // a 3 s frame overshoots a 1 s wait: one resume, no carry-over
      {"overshooting frame", 3.0f, 1.0f, [](Runner& r) { return SecondsWait(r, 1.0f); }, 3, {1}},
      // 60 frames of 1/60 make exactly one second
      {"sixty sixtieths", 1.0f / 60.0f, 1.0f, [](Runner& r) { return SecondsWait(r, 1.0f); }, 70, {60}},
      // time scale 0 never ends a scaled wait...
      {"scaled wait at scale 0", 0.25f, 0.0f, [](Runner& r) { return SecondsWait(r, 1.0f); }, 40, {}},
      // ...while a real-time wait does
      {"real-time wait at scale 0", 0.25f, 0.0f, [](Runner& r) { return RealtimeWait(r, 1.0f); }, 8, {4}},
      {"half speed doubles a scaled wait", 0.25f, 0.5f, [](Runner& r) { return SecondsWait(r, 1.0f); }, 10, {8}},
      {"zero seconds waits one frame", 0.25f, 1.0f, [](Runner& r) { return SecondsWait(r, 0.0f); }, 3, {1}},
      {"next frame, three times", 0.1f, 1.0f, [](Runner& r) { return RepeatedNextFrame(r); }, 5, {1, 2, 3}},
      {"wait until a frame", 0.1f, 1.0f, [](Runner& r) { return UntilFrame(r, 5); }, 8, {5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Rebuilds the fixture for each row so that frame numbers start over and the previous runner
    // is gone. The time scale has to be set after this, on the fresh state.
    TearDown();
    SetUp();
    Time::SetTimeScale(c.timeScale);
    Runner* r = MakeRunner(c.make);
    r->Go();
    Step(c.frames, c.dt);
    EXPECT_EQ(r->resumes, c.expected);
  }
}

// The log is held by reference across the wait, so it must live until the routine has resumed.
Routine EndOfFrameLog(std::vector<std::string>& log) {
  co_await WaitForEndOfFrame{};
  log.push_back("endOfFrame");
}

class GuiLogger : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  void OnGUI() override { log->push_back("gui"); }
};

TEST_F(RoutineTest, EndOfFrameResumesAfterTheGuiPasses) {
  std::vector<std::string> log;
  GameObject* go = GameObject::Create("g");
  // The pointer must be set before the first frame, because OnGUI uses it without a check.
  go->AddComponent<GuiLogger>()->log = &log;
  Runner* r = go->AddComponent<Runner>();
  Step();  // GuiLogger starts
  log.clear();
  r->StartCoroutine(EndOfFrameLog(log));
  Step();
  // OnGUI is called twice in the frame, and the routine has to come after both calls.
  EXPECT_EQ(log, (std::vector<std::string>{"gui", "gui", "endOfFrame"}));
}

// Begins one wait from Update or FixedUpdate of frame 2 and records the frame of the resume.
class WaitFromCallback : public Behaviour {
 public:
  bool fromFixed = false;
  std::function<Routine(WaitFromCallback&)> make;
  std::vector<std::int64_t> resumes;
  void FixedUpdate() override {
    if (fromFixed) Begin();
  }
  void Update() override {
    if (!fromFixed) Begin();
  }
  void Begin() {
    // The frame number alone is not enough of a guard, since FixedUpdate can run several times in
    // one frame.
    if (Time::frameCount() != 2 || begun) return;
    begun = true;
    StartCoroutine(make(*this));
  }

 private:
  bool begun = false;
};

// The wait is taken by value, so it lives in the coroutine's own frame and the temporaries passed
// in by the table may go away.
template <class Wait> Routine WaitOnce(WaitFromCallback& w, Wait wait) {
  co_await wait;
  w.resumes.push_back(Time::frameCount());
}

Routine EndOfFrameTwice(WaitFromCallback& w) {
  co_await WaitForEndOfFrame{};
  w.resumes.push_back(Time::frameCount());
  // This wait begins while the end of frame 2 is being handled. It must hold until frame 3;
  // resuming at once would let a looping routine trap the engine in one frame.
  co_await WaitForEndOfFrame{};
  w.resumes.push_back(Time::frameCount());
}

TEST_F(RoutineTest, OnlyEndOfFrameAndFixedStepWaitsCanResumeInTheFrameTheyBegan) {
  struct Case {
    const char* name;
    bool fromFixed;
    std::function<Routine(WaitFromCallback&)> make;
    std::vector<std::int64_t> expected;
  };
  // A fixed-step wait begun in Update has missed frame 2's only fixed step and resumes in frame 3.
  // Begun in FixedUpdate, it still resumes within that same step's frame.
  const Case cases[] = {
      {"next frame", false, [](WaitFromCallback& w) { return WaitOnce(w, WaitForNextFrame{}); }, {3}},
      {"zero seconds", false, [](WaitFromCallback& w) { return WaitOnce(w, WaitForSeconds{0.0f}); }, {3}},
      {"a predicate that already holds", false,
       [](WaitFromCallback& w) { return WaitOnce(w, WaitUntil{[] { return true; }}); }, {3}},
      {"end of frame, then again from the end of frame", false, EndOfFrameTwice, {2, 3}},
      {"fixed step from Update", false, [](WaitFromCallback& w) { return WaitOnce(w, WaitForFixedUpdate{}); }, {3}},
      {"fixed step from FixedUpdate", true, [](WaitFromCallback& w) { return WaitOnce(w, WaitForFixedUpdate{}); },
       {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    auto* w = GameObject::Create("w")->AddComponent<WaitFromCallback>();
    w->fromFixed = c.fromFixed;
    w->make = c.make;
    Step(4, 0.02f);  // one fixed step a frame
    EXPECT_EQ(w->resumes, c.expected);
  }
}

Routine Forever(Runner& r) {
  for (;;) {
    co_await nullptr;
    r.Mark();
  }
}

// Two enabled frames and two disabled ones give 4 resumes. The two inactive frames add none, and
// neither do the two after reactivation, so the routine is ended rather than paused.
TEST_F(RoutineTest, DeactivatingEndsRoutinesButDisablingDoesNot) {
  Runner* r = MakeRunner(Forever);
  r->Go();
  Step(2);
  r->SetEnabled(false);
  Step(2);
  EXPECT_EQ(r->resumes.size(), 4u) << "a disabled component's routines keep running";
  r->gameObject()->SetActive(false);
  Step(2);
  r->gameObject()->SetActive(true);
  Step(2);
  EXPECT_EQ(r->resumes.size(), 4u) << "deactivation ended the routine";
  EXPECT_FALSE(r->handle.running());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndDoesNothing) {
  Runner* r = MakeRunner(Forever);
  r->gameObject()->SetActive(false);
  r->Go();
  EXPECT_FALSE(r->handle.running());
  EXPECT_TRUE(Logged(LogLevel::Error, "A routine cannot start on the inactive object 'runner'"));
  // Activating the object later must not start the refused routine after all.
  r->gameObject()->SetActive(true);
  Step(3);
  EXPECT_TRUE(r->resumes.empty());
}

Routine FirstPartRunsAtOnce(Runner& r) {
  r.Mark();
  co_await nullptr;
  r.Mark();
}

// Started before frame 1, its two waits resume in frames 1 and 2. Outer then continues within
// frame 2, so awaiting a nested routine costs no extra frame.
Routine Inner(Runner& r, std::vector<std::string>& log) {
  log.push_back("inner start");
  co_await nullptr;
  co_await nullptr;
  log.push_back("inner end f" + std::to_string(Time::frameCount()));
  (void)r;
}

Routine Outer(Runner& r, std::vector<std::string>& log) {
  log.push_back("outer start");
  co_await Inner(r, log);
  log.push_back("outer after f" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, FirstPartRunsInsideStartAndNestedRoutinesAreAwaited) {
  Runner* r = MakeRunner(FirstPartRunsAtOnce);
  r->Go();
  // Frame 0 shows that the part before the first wait ran inside Go, before any step.
  EXPECT_EQ(r->resumes, (std::vector<std::int64_t>{0}));
  std::vector<std::string> log;
  r->StartCoroutine(Outer(*r, log));
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
  Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end f2", "outer after f2"}));
}

class Named : public Behaviour {
 public:
  int ticks = 0;
  int calls = 0;
  float lastArg = 0.0f;
  Routine Tick() {
    for (;;) {
      co_await nullptr;
      ++ticks;
    }
  }
  void Ping() { ++calls; }
  void Take(float v) { lastArg = v; }
  // Ties the names used by StartCoroutine, Invoke and SendMessage to the members. A name that is
  // not added here cannot be found, which the error cases rely on.
  static void RegisterMethods(MethodTable& t) {
    t.Add("Tick", &Named::Tick);
    t.Add("Ping", &Named::Ping);
    t.Add("Take", &Named::Take);
  }
};

TEST_F(RoutineTest, RoutinesStartAndStopByName) {
  auto* n = GameObject::Create("n")->AddComponent<Named>();
  n->StartCoroutine("Tick");
  n->StartCoroutine("Tick");
  Step(2);
  // Starting the same name twice gives two independent routines, so 2 frames count 4 ticks.
  EXPECT_EQ(n->ticks, 4);
  n->StopCoroutine("Tick");  // stops both
  Step(2);
  EXPECT_EQ(n->ticks, 4);
  n->StartCoroutine("Nope");
  EXPECT_TRUE(Logged(LogLevel::Error, "'n' has no routine named 'Nope'"));
}

TEST_F(RoutineTest, InvokeAndInvokeRepeatingRunOnScaledTime) {
  auto* n = GameObject::Create("n")->AddComponent<Named>();
  n->Invoke("Ping", 1.0f);
  EXPECT_TRUE(n->IsInvoking("Ping"));
  Step(3, 0.25f);
  EXPECT_EQ(n->calls, 0);
  Step(1, 0.25f);
  EXPECT_EQ(n->calls, 1);
  EXPECT_FALSE(n->IsInvoking("Ping"));

  // The first call is due after 0.5 s, or 2 frames, and the next one a full second later, 4 frames
  // on.
  n->InvokeRepeating("Ping", 0.5f, 1.0f);
  Step(2, 0.25f);  // due at 0.5
  EXPECT_EQ(n->calls, 2);
  Step(4, 0.25f);  // then every second, keeping the schedule
  EXPECT_EQ(n->calls, 3);
  Time::SetTimeScale(0.0f);
  Step(20, 0.25f);
  EXPECT_EQ(n->calls, 3);
  Time::SetTimeScale(1.0f);
  n->CancelInvoke("Ping");
  // These 2.5 s would have brought two more calls had the cancel not worked.
  Step(10, 0.25f);
  EXPECT_EQ(n->calls, 3);

  n->Invoke("Missing", 0.0f);
  Step();
  EXPECT_TRUE(Logged(LogLevel::Error, "Invoke: n has no method 'Missing'"));
}

TEST_F(RoutineTest, SendMessageReachesEveryReceiverWithTheArgumentConverted) {
  GameObject* go = GameObject::Create("m");
  auto* a = go->AddComponent<Named>();
  auto* b = go->AddComponent<Named>();
  go->AddComponent<Runner>();  // has no such method: not a receiver
  // The argument is a double while Take expects a float. 2.5 is exact in both types, so the
  // results can be compared for equality.
  go->SendMessage("Take", 2.5);
  EXPECT_EQ(a->lastArg, 2.5f);
  EXPECT_EQ(b->lastArg, 2.5f);
  go->SendMessage("Nothing");
  EXPECT_TRUE(Logged(LogLevel::Error, "SendMessage 'Nothing' has no receiver on 'm'"));
}

}  // namespace
