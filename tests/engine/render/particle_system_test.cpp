/*
 * Checks the counters and playing flag that stand in for visible particles in a headless run.
 * Play() and Stop() drive the flag, while Emit() keeps its own totals and leaves the play state
 * alone.
 */
#include "engine/render/particle_system.h"

#include "tests/support/headless_test.h"

namespace {

class ParticleSystemTest : public HeadlessTest {};

TEST_F(ParticleSystemTest, PlayStartsAndCountsStopEnds) {
  auto* effect = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_EQ(effect->playCount(), 0);
  effect->Play();
  effect->Play();  // starts over while running, and counts
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_EQ(effect->playCount(), 2);
  effect->Stop();
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_EQ(effect->playCount(), 2);
  // Stepping frames must not restart a stopped effect.
  Step(3);
  EXPECT_FALSE(effect->isPlaying());
}

}  // namespace

namespace {

TEST_F(ParticleSystemTest, EmitCountsParticlesWithoutStartingThePlay) {
  auto* effect = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
  effect->Emit(30);
  effect->Emit(0);
  effect->Emit(-4);
  effect->Emit(5);
  // Zero and negative requests add neither particles nor calls: 30 + 5 = 35 from two counted
  // calls.
  EXPECT_EQ(effect->emittedCount(), 35);
  EXPECT_EQ(effect->emitCalls(), 2);
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_EQ(effect->playCount(), 0);
}

}  // namespace
