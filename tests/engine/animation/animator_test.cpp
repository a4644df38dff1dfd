/*
 * Runs an Animator through small state machines and checks which state plays, how far it is, and
 * which events and warnings come out. The fixture builds a shared controller with no transitions
 * or events; a test fills those in, calls Use to assign it, sets parameters and then steps frames.
 * Parameters take effect on the next step, where time advances, events fire and a transition may
 * be taken. The animator keeps what it read at assignment, so a test that edits the controller
 * later must assign null before assigning it again. EventLog records the events that arrive.
 */
#include "engine/animation/animator.h"

#include "engine/time/time.h"
#include "tests/support/headless_test.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Receives animation events by name and notes when each arrived.
class EventLog : public Behaviour {
 public:
  // Controller events carry just a method name, so a receiver can be reached only under the names
  // entered in this table.
  static void RegisterMethods(MethodTable& t) {
    t.Add("Footstep", &EventLog::Footstep);
    t.Add("Blink", &EventLog::Blink);
    t.Add("Vanish", &EventLog::Vanish);
    t.Add("Leap", &EventLog::Leap);
  }
  void Footstep() { calls.push_back("Footstep"); }
  void Blink() { calls.push_back("Blink"); }
  // Destroys its own object while the animator is still firing events. The entry is pushed first
  // because calls belongs to this component and goes with it.
  void Vanish() {
    calls.push_back("Vanish");
    Object::DestroyImmediate(gameObject());
  }
  // Sets a trigger from inside the animator's step, to show whether that step or the next one sees
  // it.
  void Leap() {
    calls.push_back("Leap");
    GetComponent<Animator>()->SetTrigger("Jump");
  }
  std::vector<std::string> calls;
};

// Frames of 1/8 s, exact in binary, so normalised times compare exactly.
class AnimatorTest : public HeadlessTest {
 protected:
  static constexpr float kFrame = 0.125f;

  // The controller is left unassigned here so that each test can add transitions, events or
  // another default state before Use hands it over.
  void SetUp() override {
    HeadlessTest::SetUp();
    go = GameObject::Create("Cat");
    log = go->AddComponent<EventLog>();
    animator = go->AddComponent<Animator>();
    controller = std::make_shared<AnimatorController>();
    controller->name = "Cat";
    controller->parameters = {{"Jump", Type::Trigger},
                              {"Moving", Type::Bool},
                              {"Gear", Type::Int},
                              {"Speed", Type::Float}};
    controller->states = {{"Idle", 1.0f, true}, {"Walk", 1.0f, true}, {"Run", 0.5f, true},
                          {"Jump", 0.5f, false}, {"Land", 1.0f, false}};
    controller->defaultState = "Idle";
  }
  // Assigning the controller that is already in use changes nothing, so a test that has edited it
  // must assign null first.
  void Use() { animator->SetRuntimeAnimatorController(controller); }
  void Frames(int n) { Step(n, kFrame); }
  std::string State() {
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    return info.name;
  }
  float Normalized() { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }

  GameObject* go = nullptr;
  EventLog* log = nullptr;
  Animator* animator = nullptr;
  std::shared_ptr<AnimatorController> controller;
};

TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsConsumed) {
  // Both transitions wait on the same trigger. If the first did not consume it, the next frame
  // would go on from Jump to Land.
  controller->transitions = {{"Idle", "Jump", {{Mode::If, "Jump"}}}, {"Jump", "Land", {{Mode::If, "Jump"}}}};
  Use();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  Frames(2);
  EXPECT_EQ(State(), "Idle");

  animator->SetTrigger("Jump");
  Frames(1);
  EXPECT_EQ(State(), "Jump");
  // The state is entered at 0: the frame that takes the transition adds none of its time to the
  // new state.
  EXPECT_EQ(Normalized(), 0.0f);
  Frames(3);
  EXPECT_EQ(State(), "Jump");  // consumed: it does not carry on into Land

  // A trigger no transition uses stays set until one does, or until it is reset.
  animator->SetTrigger("Jump");
  animator->ResetTrigger("Jump");
  Frames(1);
  EXPECT_EQ(State(), "Jump");
}

TEST_F(AnimatorTest, EnablingPlaysFromTheEntryStateAgain) {
  controller->transitions = {{"Idle", "Walk", {{Mode::If, "Moving"}}}};
  Use();
  animator->SetBool("Moving", true);
  Frames(1);
  Frames(2);
  ASSERT_EQ(State(), "Walk");
  // The first frame enters Walk at 0 and the next two add 0.125 s each, a quarter of its 1 s
  // length.
  ASSERT_FLOAT_EQ(Normalized(), 0.25f);

  // With nothing to leave it, the entry state plays on from 0.
  animator->SetBool("Moving", false);
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(Normalized(), 0.125f);

  // Two ways off and on again: the animator itself, and its object.
  const struct {
    const char* label;
    void (*off)(Animator&);
    void (*on)(Animator&);
  } ways[] = {
      {"animator", [](Animator& a) { a.SetEnabled(false); }, [](Animator& a) { a.SetEnabled(true); }},
      {"object", [](Animator& a) { a.gameObject()->SetActive(false); },
       [](Animator& a) { a.gameObject()->SetActive(true); }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.label);
    // On the second pass Walk is already playing, so the position before switching off is 0.125
    // the first time and 0.25 the second. Neither is 0, which lets the check below tell holding
    // from restarting.
    animator->SetBool("Moving", true);
    Frames(2);
    ASSERT_EQ(State(), "Walk");
    const float before = Normalized();
    w.off(*animator);
    Frames(3);
    EXPECT_EQ(Normalized(), before);  // held while off
    w.on(*animator);
    // The entry state is back as soon as the animator is on again, before a frame has run.
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(Normalized(), 0.0f);
    EXPECT_TRUE(animator->GetBool("Moving"));
    Frames(1);
    EXPECT_EQ(State(), "Walk");  // the bool kept its value and takes the transition again
  }
}

TEST_F(AnimatorTest, BoolIntAndFloatConditions) {
  const struct {
    const char* label;
    AnimatorCondition condition;
    void (*set)(Animator&);
    bool fires;
  } cases[] = {
      {"bool true", {Mode::If, "Moving"}, [](Animator& a) { a.SetBool("Moving", true); }, true},
      {"bool still false", {Mode::If, "Moving"}, [](Animator& a) { a.SetBool("Moving", false); }, false},
      {"bool false", {Mode::IfNot, "Moving"}, [](Animator& a) { a.SetBool("Moving", false); }, true},
      {"int equals", {Mode::Equals, "Gear", 2}, [](Animator& a) { a.SetInteger("Gear", 2); }, true},
      {"int differs", {Mode::Equals, "Gear", 2}, [](Animator& a) { a.SetInteger("Gear", 3); }, false},
      {"int greater", {Mode::Greater, "Gear", 2}, [](Animator& a) { a.SetInteger("Gear", 3); }, true},
      {"int not greater", {Mode::Greater, "Gear", 2}, [](Animator& a) { a.SetInteger("Gear", 2); }, false},
      {"int less", {Mode::Less, "Gear", 0}, [](Animator& a) { a.SetInteger("Gear", -1); }, true},
      {"float greater", {Mode::Greater, "Speed", 0.5f}, [](Animator& a) { a.SetFloat("Speed", 0.6f); }, true},
      {"float not greater", {Mode::Greater, "Speed", 0.5f}, [](Animator& a) { a.SetFloat("Speed", 0.5f); }, false},
      {"float less", {Mode::Less, "Speed", 0.5f}, [](Animator& a) { a.SetFloat("Speed", 0.25f); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Dropping the controller first makes Use start over in Idle with default parameters, so no
    // value set by one case reaches the next.
    animator->SetRuntimeAnimatorController(nullptr);
    // The second condition holds in every case, since Speed is at most 0.6. The transition needs
    // both, so the outcome rests on the condition under test.
    controller->transitions = {{"Idle", "Walk", {c.condition, {Mode::Less, "Speed", 100.0f}}}};
    Use();
    c.set(*animator);
    Frames(1);
    EXPECT_EQ(State(), c.fires ? "Walk" : "Idle");
  }
  EXPECT_EQ(Debug::Count(LogLevel::Warning), 0u);
}

TEST_F(AnimatorTest, AnyStateTransitionsLeaveWhateverPlays) {
  // An empty source name stands for any state, including the target itself.
  controller->transitions = {{"", "Land", {{Mode::If, "Jump"}}}, {"Idle", "Walk", {{Mode::If, "Moving"}}}};
  Use();
  animator->SetBool("Moving", true);
  Frames(1);
  ASSERT_EQ(State(), "Walk");
  animator->SetTrigger("Jump");
  Frames(1);
  EXPECT_EQ(State(), "Land");
  Frames(2);
  // Two frames after entry at 0, so 0.25 of a 1 s state. This gives the restart below something to
  // reset.
  EXPECT_FLOAT_EQ(Normalized(), 0.25f);
  animator->SetTrigger("Jump");  // into the state that plays: it starts over
  Frames(1);
  EXPECT_EQ(State(), "Land");
  EXPECT_EQ(Normalized(), 0.0f);
}

TEST_F(AnimatorTest, ExitTimeTransitionsWaitForTheirPoint) {
  // The last number is the exit time as a fraction of the source state's length. For Jump, 1.0 is
  // 0.5 s or four frames; for Idle, 0.5 is also 0.5 s, and its condition must hold as well.
  controller->transitions = {{"Jump", "Land", {}, 1.0f}, {"Idle", "Walk", {{Mode::If, "Moving"}}, 0.5f}};
  controller->defaultState = "Jump";
  Use();
  Frames(3);  // 0.75 of the jump
  EXPECT_EQ(State(), "Jump");
  EXPECT_EQ(Normalized(), 0.75f);
  // The fourth frame reaches exactly 1.0, and that is enough: the transition is taken in the frame
  // that gets to the point, not the one after.
  Frames(1);
  EXPECT_EQ(State(), "Land");

  // With a condition, both must hold: before the point the condition waits; after it, it fires at once.
  controller->defaultState = "Idle";
  animator->SetRuntimeAnimatorController(nullptr);
  Use();
  animator->SetBool("Moving", true);
  // 0.375 of Idle is still short of 0.5, so the bool that is already set has to wait one more
  // frame.
  Frames(3);
  EXPECT_EQ(State(), "Idle");
  Frames(1);
  EXPECT_EQ(State(), "Walk");

  animator->SetRuntimeAnimatorController(nullptr);
  Use();
  // At 0.75 the exit point is behind, but Moving is false, so Idle plays on until the bool is set.
  Frames(6);
  EXPECT_EQ(State(), "Idle");
  animator->SetBool("Moving", true);
  Frames(1);
  EXPECT_EQ(State(), "Walk");
}

TEST_F(AnimatorTest, NormalizedTimeOfLoopingAndOneShotStates) {
  const struct {
    const char* state;
    float stateSpeed, animatorSpeed, timeScale;
    int frames;
    float expected;
  } cases[] = {
      {"Idle", 1.0f, 1.0f, 1.0f, 12, 1.5f},    // half-way through the second loop
      {"Run", 1.0f, 1.0f, 1.0f, 5, 1.25f},     // 0.5 s loop
      {"Idle", 2.0f, 1.5f, 1.0f, 4, 1.5f},     // state speed × animator speed
      {"Idle", 1.0f, 1.0f, 0.5f, 8, 0.5f},     // scaled time
      {"Idle", 1.0f, 1.0f, 0.0f, 8, 0.0f},
      {"Jump", 1.0f, 1.0f, 1.0f, 10, 2.5f},    // held at its end, still counting
      {"Land", 1.0f, -1.0f, 1.0f, 4, 0.0f},    // no reverse play
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.frames));
    animator->SetRuntimeAnimatorController(nullptr);
    // Other states go back to speed 1, so a speed given in one case does not stay on for a later
    // one.
    for (AnimatorState& s : controller->states) s.speed = s.name == c.state ? c.stateSpeed : 1.0f;
    controller->defaultState = c.state;
    Use();
    // Animator speed and time scale outlive a change of controller, or may do so, which is why
    // each case sets both. With state speed 2 and animator speed 1.5, four frames give 0.5 s * 3 =
    // 1.5.
    animator->SetSpeed(c.animatorSpeed);
    Time::SetTimeScale(c.timeScale);
    Frames(c.frames);
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName(c.state));
    EXPECT_FLOAT_EQ(info.normalizedTime, c.expected);
    // Length is the state's own, in seconds, and is not divided by the speeds: the case at three
    // times the speed still reports 1.
    EXPECT_EQ(info.length, controller->FindState(c.state)->length);
    EXPECT_EQ(info.loop, controller->FindState(c.state)->loop);
  }
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsState) {
  controller->transitions = {{"Idle", "Walk", {{Mode::If, "Moving"}}}};
  Use();
  Frames(2);
  animator->SetEnabled(false);
  animator->SetBool("Moving", true);
  // Half a second passes with the condition met, yet neither the time nor the state moves while
  // the animator is off.
  Frames(4);
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(Normalized(), 0.25f);
  // Enabling goes back to Idle, the entry state, and the bool set in the meantime takes the
  // transition on the next frame.
  animator->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(State(), "Walk");
}

TEST_F(AnimatorTest, SwappingControllerRestartsWithTheNewDefaults) {
  Use();
  animator->SetBool("Moving", true);
  animator->SetInteger("Gear", 4);
  Frames(3);
  auto other = std::make_shared<AnimatorController>();
  // After the type come the float, int and bool defaults in that order, so Moving starts true and
  // Mood at 0.75.
  other->parameters = {{"Moving", Type::Bool, 0.0f, 0, true}, {"Mood", Type::Float, 0.75f}};
  other->states = {{"Sleep", 2.0f, true}, {"Wake", 1.0f, false}};
  animator->SetRuntimeAnimatorController(other);
  EXPECT_EQ(animator->runtimeAnimatorController(), other);
  EXPECT_EQ(State(), "Sleep");  // no default named: the first state
  EXPECT_EQ(Normalized(), 0.0f);
  EXPECT_TRUE(animator->GetBool("Moving"));
  EXPECT_EQ(animator->GetFloat("Mood"), 0.75f);
  // The new controller has no Gear, so the 4 set under the old one is gone and the read gives 0.
  EXPECT_EQ(animator->GetInteger("Gear"), 0);
  Frames(2);
  animator->SetRuntimeAnimatorController(other);  // the same again keeps playing
  // Two frames are 0.25 s of a 2 s state, so 0.125; a restart would read 0.
  EXPECT_EQ(Normalized(), 0.125f);
}

TEST_F(AnimatorTest, UnknownParametersWarnOnceAndDoNothing) {
  Use();
  animator->SetTrigger("Pounce");
  animator->SetTrigger("Pounce");
  EXPECT_FALSE(animator->GetBool("Pounce"));
  animator->SetFloat("Moving", 1.0f);
  animator->SetFloat("Moving", 2.0f);
  EXPECT_FALSE(animator->GetBool("Moving"));
  // Five calls name a parameter wrongly or with the wrong type, or read an unknown one, but only
  // the first for each parameter warns. The GetBool on Pounce adds none after SetTrigger has
  // reported it.
  EXPECT_EQ(Debug::Count(LogLevel::Warning), 2u);
  EXPECT_TRUE(Logged(LogLevel::Warning, "Animator on 'Cat': SetTrigger: parameter 'Pounce' does not exist"));
  EXPECT_TRUE(Logged(LogLevel::Warning, "Animator on 'Cat': SetFloat: parameter 'Moving' is a bool, not a float"));
}

TEST_F(AnimatorTest, BrokenControllerDataIsReportedWhenAssigned) {
  // Five errors are expected in all: a target state that does not exist, Equals on a float, an
  // event point beyond 1, a state of length 0 and a default state that is not there.
  controller->transitions = {{"Idle", "Nowhere", {}}, {"Idle", "Walk", {{Mode::Equals, "Speed", 1.0f}}}};
  controller->events = {{"Idle", 1.5f, "Footstep"}};
  controller->states[1].length = 0.0f;
  controller->defaultState = "Missing";
  Use();
  EXPECT_EQ(Debug::Count(LogLevel::Error), 5u);
  EXPECT_TRUE(Logged(LogLevel::Error, "AnimatorController 'Cat' on 'Cat': no default state named 'Missing'"));
  Frames(3);  // nothing to play, nothing breaks
  // With no state playing, the state info has an empty name.
  EXPECT_EQ(State(), "");
}

TEST_F(AnimatorTest, EventsFireOncePerPassEvenAcrossLongFrames) {
  // Land's events are listed with the end point first, so the order seen below comes from playback
  // and not from this list.
  controller->events = {{"Idle", 0.5f, "Footstep"}, {"Land", 1.0f, "Blink"}, {"Land", 0.0f, "Footstep"}};
  controller->transitions = {{"", "Land", {{Mode::If, "Jump"}}}};
  Use();
  Frames(3);
  EXPECT_TRUE(log->calls.empty());
  Frames(1);  // reaches 0.5
  EXPECT_EQ(log->calls.size(), 1u);
  Frames(7);  // to 1.375
  EXPECT_EQ(log->calls.size(), 1u);
  // Each pass has its own point, at 0.5, 1.5, 2.5 and so on. A step fires those after its start
  // and up to its end, so 1.375 to 1.625 fires one.
  Step(1, 0.25f);  // from 1.375 over 1.5
  EXPECT_EQ(log->calls.size(), 2u);
  Step(1, 2.5f);  // to 4.125: over 2.5 and 3.5
  EXPECT_EQ(log->calls.size(), 4u);
  Step(1, 0.375f);  // to exactly 4.5
  EXPECT_EQ(log->calls.size(), 5u);
  // The step before ended exactly on 4.5 and fired it. This one starts there and must not fire it
  // again, so a point belongs to the step that ends on it.
  Frames(1);
  EXPECT_EQ(log->calls.size(), 5u);

  // A one-shot state: its start point fires on the first step, its end point once however long it holds.
  log->calls.clear();
  animator->SetTrigger("Jump");
  // This frame only enters Land at 0. The next one, from 0 to 0.125, is the first to advance it
  // and fires the event at 0.
  Frames(1);
  Frames(1);
  EXPECT_EQ(log->calls, std::vector<std::string>{"Footstep"});
  // One step goes from 0.125 to 5.125. A looping state would pass several end points; a one-shot
  // state has just the one at 1.
  Step(1, 5.0f);
  Frames(4);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Footstep", "Blink"}));
}

TEST_F(AnimatorTest, AnEndEventFiresOncePerEntryOfAOneShotStateHoweverTheFramesFall) {
  // Entered again from any state at each trigger, as a jump is.
  controller->events = {{"Jump", 1.0f, "Blink"}};
  controller->transitions = {{"", "Jump", {{Mode::If, "Jump"}}}};
  Use();
  struct Case {
    const char* frames;
    std::vector<float> steps;  // after the step that enters the state
  };
  const Case cases[] = {
      {"landing exactly on the end", {0.125f, 0.125f, 0.125f, 0.125f, 0.125f}},
      {"passing the end", {0.375f, 0.375f, 0.125f}},
      {"one long frame", {3.0f, 0.125f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    log->calls.clear();
    // From the second case on, Jump is still playing at its end, so the trigger enters it from
    // itself. That entry must make the end event due again.
    animator->SetTrigger("Jump");
    Frames(1);
    ASSERT_EQ(State(), "Jump");
    for (const float dt : c.steps) Step(1, dt);
    EXPECT_EQ(log->calls, std::vector<std::string>{"Blink"});
  }
}

TEST_F(AnimatorTest, EventsInOneLongFrameFireInPlaybackOrder) {
  controller->events = {{"Idle", 0.75f, "Blink"}, {"Idle", 0.25f, "Footstep"}};
  Use();
  // The step covers one and a half passes and meets the points at 0.25, 0.75 and 1.25 in that
  // order, although the events are listed the other way round.
  Step(1, 1.5f);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Footstep", "Blink", "Footstep"}));
}

TEST_F(AnimatorTest, AnEventThatDestroysTheObjectEndsTheStep) {
  controller->events = {{"Idle", 0.25f, "Vanish"}, {"Idle", 0.5f, "Footstep"}};
  Use();
  // The step is long enough to reach both events, but the first destroys the object and with it
  // the animator and the receiver. From here on go, log and animator must not be used, so the
  // object is looked up by name.
  Step(1, 1.0f);
  EXPECT_EQ(GameObject::Find("Cat"), nullptr);
  Step(2);
}

TEST_F(AnimatorTest, ParametersByIdActLikeParametersByName) {
  // The ids are computed at compile time, and a literal and a string_view of the same text must
  // give the same one.
  static_assert(Animator::StringToHash("Moving") == Animator::StringToHash(std::string_view("Moving")));
  constexpr int kMoving = Animator::StringToHash("Moving");
  constexpr int kGear = Animator::StringToHash("Gear");
  constexpr int kJump = Animator::StringToHash("Jump");
  controller->transitions = {{"Idle", "Walk", {{Mode::If, "Moving"}}}, {"Walk", "Run", {{Mode::Greater, "Gear", 1.0f}}},
                             {"", "Jump", {{Mode::If, "Jump"}}}};
  Use();
  animator->SetBool(kMoving, true);
  EXPECT_TRUE(animator->GetBool("Moving"));
  Frames(1);
  EXPECT_EQ(State(), "Walk");
  animator->SetInteger(kGear, 2);
  EXPECT_EQ(animator->GetInteger(kGear), 2);
  Frames(1);
  EXPECT_EQ(State(), "Run");
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).nameHash, Animator::StringToHash("Run"));
  animator->SetTrigger(kJump);
  Frames(1);
  EXPECT_EQ(State(), "Jump");
  // Set and reset before a frame runs, so no step gets to see the trigger. A second entry into
  // Jump would put the time back to 0, while one frame of a 0.5 s state reads 0.25.
  animator->SetTrigger(kJump);
  animator->ResetTrigger(kJump);
  Frames(1);
  EXPECT_EQ(State(), "Jump");
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);  // not entered again

  // An id that names nothing, or the wrong type, warns once as by name.
  const int unknown = Animator::StringToHash("Pounce");
  animator->SetFloat(unknown, 1.0f);
  animator->SetFloat(unknown, 1.0f);
  EXPECT_EQ(animator->GetFloat(kMoving), 0.0f);
  const std::string said = "Animator on 'Cat': ";
  EXPECT_TRUE(Logged(LogLevel::Warning, said + "SetFloat: parameter '#" + std::to_string(unknown) + "' does not exist"));
  // The message shows the id as it was passed, even where it belongs to a known parameter such as
  // Moving.
  EXPECT_TRUE(
      Logged(LogLevel::Warning, said + "GetFloat: parameter '#" + std::to_string(kMoving) + "' is a bool, not a float"));
  EXPECT_EQ(Debug::Count(LogLevel::Warning), 2u);
}

TEST_F(AnimatorTest, NamesOfOneControllerSharingAnIdAreAnError) {
  // Two pairs of words with one 32-bit id each.
  ASSERT_EQ(Animator::StringToHash("costarring"), Animator::StringToHash("liquid"));
  ASSERT_EQ(Animator::StringToHash("declinate"), Animator::StringToHash("macallums"));
  controller->parameters.push_back({"costarring", Type::Bool});
  controller->parameters.push_back({"liquid", Type::Bool});
  controller->states.push_back({"declinate"});
  controller->states.push_back({"macallums"});
  Use();
  const std::string said = "AnimatorController 'Cat' on 'Cat': ";
  EXPECT_TRUE(Logged(LogLevel::Error, said + "parameters 'costarring' and 'liquid' have the same id"));
  EXPECT_TRUE(Logged(LogLevel::Error, said + "states 'declinate' and 'macallums' have the same id"));
  // By name each still reaches its own parameter.
  animator->SetBool("liquid", true);
  EXPECT_FALSE(animator->GetBool("costarring"));
  EXPECT_TRUE(animator->GetBool("liquid"));
}

TEST_F(AnimatorTest, EditsToTheSharedDataAfterAssignmentDoNotReachAPlayingAnimator) {
  controller->transitions = {{"Idle", "Walk", {{Mode::If, "Moving"}}}};
  controller->events = {{"Walk", 0.0f, "Footstep"}};
  Use();
  // Everything the animator needs below is emptied from the shared controller: the states, the
  // transition, the event and the Moving parameter.
  controller->states.clear();
  controller->transitions.clear();
  controller->events.clear();
  controller->parameters.clear();
  animator->SetBool("Moving", true);
  // The first frame enters Walk, and the second advances it from 0 and fires the event at its
  // start.
  Frames(2);
  EXPECT_EQ(State(), "Walk");
  EXPECT_EQ(log->calls, std::vector<std::string>{"Footstep"});
}

TEST_F(AnimatorTest, AParameterSetAnyTimeIsSeenByTheNextLookForATransition) {
  // Set by an event receiver in the middle of a step: that same step takes the transition.
  controller->transitions = {{"Idle", "Jump", {{Mode::If, "Jump"}}}, {"Jump", "Land", {}, 1.0f}};
  controller->events = {{"Idle", 0.5f, "Leap"}};
  Use();
  Frames(3);
  EXPECT_EQ(State(), "Idle");
  // Reaching 0.5 fires Leap, which sets the trigger. Jump plays by the end of the same step, so
  // events fire before transitions are looked for.
  Frames(1);
  EXPECT_EQ(State(), "Jump");
  // Long quiet stretches, then the exit time with nothing set meanwhile.
  Frames(3);
  EXPECT_EQ(State(), "Jump");
  Frames(1);
  EXPECT_EQ(State(), "Land");
  // Set between frames after many quiet frames.
  controller->transitions = {{"Idle", "Walk", {{Mode::Greater, "Speed", 0.5f}}}};
  // The animator still holds the old transitions, and assigning the same controller again would
  // keep them.
  animator->SetRuntimeAnimatorController(nullptr);
  Use();
  Frames(20);
  animator->SetFloat("Speed", 0.75f);
  Frames(1);
  EXPECT_EQ(State(), "Walk");
}

}  // namespace

namespace {

// Writes its callbacks into a vector owned by the test, which can clear it between frames. Both
// pointers must be set before the first frame, since the callbacks go straight through them.
class MoveLog : public Behaviour {
 public:
  std::vector<std::string>* out = nullptr;
  Animator* animator = nullptr;
  void Update() override { out->push_back("update"); }
  void LateUpdate() override { out->push_back("late"); }
  // Records the state's name at the moment of the call, which shows the animator has a state to
  // report by then.
  void OnAnimatorMove() override { out->push_back("move " + animator->GetCurrentAnimatorStateInfo(0).name); }
};

TEST_F(AnimatorTest, OnAnimatorMoveFollowsEachAdvanceBetweenUpdateAndLateUpdate) {
  Use();
  std::vector<std::string> seen;
  auto* m = go->AddComponent<MoveLog>();
  m->out = &seen;
  m->animator = animator;
  Frames(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"update", "move Idle", "late", "update", "move Idle", "late"}));
  seen.clear();
  animator->SetEnabled(false);  // a disabled animator does not advance, so nothing moves
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"update", "late"}));
}

}  // namespace
