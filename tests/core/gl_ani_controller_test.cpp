/*
 * Sends animation requests to the cat's GLAniController and checks the animator state it reaches,
 * the trigger it remembers, its IsCanMic flag and the waking sound. SetUp builds an audio manager
 * and a cat whose child model carries the Animator, inside one build block, so the controller
 * finds a complete cat when it wakes. A test then makes requests, steps the world where a state
 * change has to take effect, and reads the animator, the audio source or the controller. A request
 * is compared with the trigger remembered from the one before, so the order of requests within a
 * test matters.
 */
#include "core/gl_ani_controller.h"

#include "content/animation/cat_controllers.h"
#include "content/prefabs/prefabs.h"
#include "core/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "tests/core/audio_test_util.h"
#include "tests/support/headless_test.h"

namespace {

class GLAniControllerTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterPrefabs();
    world().BeginBuild();
    // Keeps a plain pointer to the manager's sound source, which is where the wake-up test looks
    // for playback.
    effects_ = Instantiate(Prefab("AudioManager"))->GetComponent<AudioManager>()->soundSource.get();

    GameObject* cat = GameObject::Create("CatAA");
    GameObject* model = GameObject::Create("CatAA_P_Cat");
    model->transform()->SetParent(cat->transform(), false);
    animator_ = model->AddComponent<Animator>();
    // The model is parented and its animator has a controller before the GLAniController is added
    // to the parent, so the search for the animator at creation can succeed.
    animator_->SetRuntimeAnimatorController(CatAnimatorOther());
    ani_ = cat->AddComponent<GLAniController>();
    world().EndBuild();
  }

  std::string StateName() { return animator_->GetCurrentAnimatorStateInfo(0).name; }
  float NormalizedTime() { return animator_->GetCurrentAnimatorStateInfo(0).normalizedTime; }

  AudioSource* effects_ = nullptr;
  Animator* animator_ = nullptr;
  GLAniController* ani_ = nullptr;
};

TEST_F(GLAniControllerTest, FindsTheModelsAnimatorAtCreation) {
  EXPECT_EQ(ani_->gameobj_animtor.get(), animator_);
}

TEST_F(GLAniControllerTest, TheSameTriggerTwiceIsSetOnce) {
  ani_->MStartMove();
  // Ten frames bring Run some way in, so a restart would show as a smaller normalized time after
  // the second request.
  Step(10);
  ASSERT_EQ(StateName(), "Run");
  const float into = NormalizedTime();
  // Set again, the trigger would restart the state (every trigger leads from any state to its own).
  ani_->MStartMove();
  Step();
  EXPECT_EQ(StateName(), "Run");
  EXPECT_GT(NormalizedTime(), into);
  EXPECT_EQ(ani_->m_currentAniClip, "Run");
}

TEST_F(GLAniControllerTest, DifferentTriggersAreEachSet) {
  ani_->MStartWalk();
  Step();
  EXPECT_EQ(StateName(), "Walk");
  ani_->MStartMove();
  Step();
  EXPECT_EQ(StateName(), "Run");
  // Walk was used before, yet it is set again: the comparison is with the latest trigger, not with
  // those used earlier.
  ani_->MStartWalk();
  Step();
  EXPECT_EQ(StateName(), "Walk");
}

TEST_F(GLAniControllerTest, RemembersTheSpeedWhenATriggerIsSetAndRestoresItAfterAStop) {
  // The speed is changed before the request because the request is what captures it: 0.5 goes into
  // current_sleep, the stop puts the animator at 0, and the resume brings 0.5 back.
  animator_->SetSpeed(0.5f);
  ani_->MStartEat();
  EXPECT_EQ(ani_->current_sleep, 0.5f);
  ani_->MStopAll();
  EXPECT_EQ(animator_->speed(), 0.0f);
  ani_->MResumeAnimation();
  EXPECT_EQ(animator_->speed(), 0.5f);
}

TEST_F(GLAniControllerTest, NotPlayingWithoutACurrentTriggerEvenPastTheEnd) {
  Advance(5.0f);  // the entry idle (2 s) has looped past 1
  ASSERT_GT(NormalizedTime(), 1.0f);
  // The time alone is not enough: 5 s over a 2 s loop is about 2.5, but no trigger has been
  // requested yet, so the answer is false.
  EXPECT_FALSE(ani_->IsAnimationPlaying());

  ani_->MStartInteractiveAnimation("HitLeft");
  Step();
  EXPECT_FALSE(ani_->IsAnimationPlaying());  // 0.9 s reaction just begun
  // One frame plus 0.8 s is still short of the 0.9 s reaction, so its normalized time has not
  // reached 1.
  Advance(0.8f);
  EXPECT_FALSE(ani_->IsAnimationPlaying());
  // The reaction ended into the default idle, which starts over at 0; a looping state counts past 1.
  Advance(2.2f);
  // About 3 s have passed since the request, 0.9 s of them in the reaction, so the 2 s idle stands
  // at roughly 2.1 / 2 = 1.05. HitLeft is still the remembered trigger, and the answer goes by the
  // time of whatever state is current, which is why the idle turns it true.
  EXPECT_TRUE(ani_->IsAnimationPlaying());
}

TEST_F(GLAniControllerTest, WakingUpPlaysItsSoundWithTheTriggerOnly) {
  // No frame is stepped between the requests and the checks, so the half-second clip cannot run
  // out before isPlaying is read.
  ani_->_audio_towake = ConstantClip("wake", 0.5f);
  ani_->MStartToWakeUp();
  EXPECT_EQ(ani_->m_currentAniClip, "ToWakeUp");
  EXPECT_TRUE(effects_->isPlaying());
  // Stopped by hand, so that a second start by the repeated request would be noticed.
  effects_->Stop();
  ani_->MStartToWakeUp();  // same trigger: nothing set, nothing played
  EXPECT_FALSE(effects_->isPlaying());
}

TEST_F(GLAniControllerTest, IdleFlagFollowsEveryRequest) {
  // One request and the flag expected right after it. The rows run in order on the same controller
  // and their expected values alternate, so from the second row on a request that left the flag
  // alone would fail.
  struct Row {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*start)(GLAniController&);
    bool idle;
  };
  const Row rows[] = {
      {"idle", [](GLAniController& a) { a.MStartIdleAnimation(); }, true},
      {"sleep idle", [](GLAniController& a) { a.MStartIdleSleep(); }, false},
      {"want eat", [](GLAniController& a) { a.MStartIdleWantEat(); }, true},
      {"to sleep", [](GLAniController& a) { a.MStartToSleep(); }, false},
      {"want sleep", [](GLAniController& a) { a.MStartIdleWantSleep(); }, true},
      {"wake up", [](GLAniController& a) { a.MStartToWakeUp(); }, false},
      {"want happy", [](GLAniController& a) { a.MStartIdleWantHappy(); }, true},
      {"eat", [](GLAniController& a) { a.MStartEat(); }, false},
      {"listen", [](GLAniController& a) { a.MStartMicListenAnimation(); }, true},
      {"end listen", [](GLAniController& a) { a.MEndMicListenAnimation(); }, false},
      {"speak", [](GLAniController& a) { a.MStartMicSpeakAnimation(); }, true},
      {"end speak", [](GLAniController& a) { a.MEndMicSpeakAnimation(); }, false},
      {"idle again", [](GLAniController& a) { a.MStartIdleAnimation(); }, true},
      {"move", [](GLAniController& a) { a.MStartMove(); }, false},
      {"idle once more", [](GLAniController& a) { a.MStartIdleAnimation(); }, true},
      {"walk", [](GLAniController& a) { a.MStartWalk(); }, false},
      {"and idle", [](GLAniController& a) { a.MStartIdleAnimation(); }, true},
      {"no mic", [](GLAniController& a) { a.MStartMicNoneAnimation(); }, false},
  };
  for (const Row& row : rows) {
    row.start(*ani_);
    EXPECT_EQ(ani_->IsCanMic(), row.idle) << row.name;
  }
  // The last row leaves the flag false, so this checks that an interactive animation does not
  // raise it.
  ani_->MStartInteractiveAnimation("Head");
  EXPECT_FALSE(ani_->IsCanMic());
}

TEST_F(GLAniControllerTest, ListeningAndSpeakingLeaveTheFlagAloneWhileTheAnimatorIsOff) {
  // With a working animator, listening raises the flag and ending speech lowers it; here neither
  // may happen. The idle request in between raises the flag even so, which gives the second half a
  // true value that MEndMicSpeakAnimation has to leave standing.
  animator_->SetEnabled(false);
  ani_->MStartMicListenAnimation();
  EXPECT_FALSE(ani_->IsCanMic());
  ani_->MStartIdleAnimation();
  ani_->MEndMicSpeakAnimation();
  EXPECT_TRUE(ani_->IsCanMic());
}

TEST_F(GLAniControllerTest, EmptyTriggerListsOnlyMoveTheFlag) {
  // With both lists empty there is no trigger to pick. The requests must still set the flag to
  // true and then to false, and the remembered trigger stays empty.
  ani_->default_idle.clear();
  ani_->sleep_idle.clear();
  ani_->MStartIdleAnimation();
  EXPECT_TRUE(ani_->IsCanMic());
  ani_->MStartIdleSleep();
  EXPECT_FALSE(ani_->IsCanMic());
  EXPECT_EQ(ani_->m_currentAniClip, "");
}

TEST_F(GLAniControllerTest, WithoutAnAnimatorEveryRequestIsIgnored) {
  Object::DestroyImmediate(animator_);
  // The clip is supplied so that the silence below is due to the missing animator and not to a
  // missing sound. The animator_ pointer must not be used from here on.
  ani_->_audio_towake = ConstantClip("wake", 0.5f);
  ani_->MStartToWakeUp();
  ani_->MStartMove();
  ani_->MStopAll();
  EXPECT_EQ(ani_->m_currentAniClip, "");
  EXPECT_FALSE(effects_->isPlaying());
  EXPECT_FALSE(ani_->IsAnimationPlaying());
}

TEST_F(GLAniControllerTest, TheCatControllersKnowEveryTriggerTheGameRequests) {
  // Each name has to exist twice, as a trigger parameter and as a state. The tests above depend on
  // the shared name when they compare StateName() with a trigger.
  for (const char* trigger : {"Default_idleA", "SleepIdleA", "Sleep", "ToSleep", "ToWakeUp", "EatIdleA", "Eat",
                              "HappyIdleA", "Run", "Walk", "Head", "Body", "LegRight", "LegLeft", "HitRight",
                              "HitLeft", "HitBack", "HitFront"}) {
    const AnimatorControllerParameter* p = CatAnimatorOther()->FindParameter(trigger);
    // ASSERT rather than EXPECT, because the next check dereferences p.
    ASSERT_NE(p, nullptr) << trigger;
    EXPECT_EQ(p->type, AnimatorControllerParameterType::Trigger) << trigger;
    EXPECT_NE(CatAnimatorOther()->FindState(trigger), nullptr) << trigger;
  }
  for (const char* parameter : {"pat", "run", "walk", "y_walk"}) {
    EXPECT_NE(CatAnimatorNone()->FindParameter(parameter), nullptr) << parameter;
  }
  EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);  // both controllers check out when assigned
}

}  // namespace
