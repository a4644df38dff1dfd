/*
 * Times single world steps of balls bouncing among walls and blocks. The static boxes go in first,
 * then the balls, each with a behaviour that holds its speed; one untimed step follows before the
 * measured ones. Every step's time is kept for a median, and the final ball positions are checked
 * so that a run where balls escaped shows in the counters.
 */
#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Keeps a ball's speed within 25..30 in its own direction, as the game's balls are kept.
class SpeedClamp : public Behaviour {
 public:
  Rigidbody* body = nullptr;
  void Update() override {
    const Vector3 v = body->velocity();
    const float s = v.magnitude();
    // A ball at rest has no direction to keep and would divide by zero, so it is left alone. A
    // speed of 40 is scaled by 0.75, one of 20 by 1.25.
    if (s > 0.0f && (s < 25.0f || s > 30.0f)) body->SetVelocity(v * (std::clamp(s, 25.0f, 30.0f) / s));
  }
};

float Frac(double x) { return static_cast<float>(x - std::floor(x)); }

void StaticBox(World& world, Vector3 at, Vector3 size) {
  GameObject* go = world.CreateGameObject("Box");
  go->transform()->SetPosition(at);
  go->AddComponent<BoxCollider>()->SetSize(size);
}

// A breakout field x, z in [-22, 22]: four walls, 200 blocks of 0.8 x 1 x 0.5, a paddle box at (0, 0, -19), and
// `spheres` balls of radius 0.5 bouncing on the plane at 25..30 units a second; one fixed step a frame.
void BM_BreakoutField50(benchmark::State& state) {
  ResetProcessState();
  World world;
  // Centred at 22.5 and 1 thick, a wall has its inner face at 22; the length of 46 reaches past
  // the corners and closes them.
  StaticBox(world, Vector3(-22.5f, 0, 0), Vector3(1, 2, 46));
  StaticBox(world, Vector3(22.5f, 0, 0), Vector3(1, 2, 46));
  StaticBox(world, Vector3(0, 0, 22.5f), Vector3(46, 2, 1));
  StaticBox(world, Vector3(0, 0, -22.5f), Vector3(46, 2, 1));
  for (int c = 0; c < 20; ++c) {
    for (int r = 0; r < 10; ++r) {
      StaticBox(world, Vector3(-19.0f + 2.0f * c, 0, 2.0f + 1.6f * r), Vector3(0.8f, 1, 0.5f));
    }
  }
  StaticBox(world, Vector3(0, 0, -19), Vector3(5, 1, 1));
  auto bounce = std::make_shared<PhysicMaterial>("Ball");
  bounce->bounciness = 1.0f;
  bounce->dynamicFriction = bounce->staticFriction = 0.0f;
  // The boxes are given no material, so the combine modes let the ball's values win: the larger
  // bounciness is its 1, the smaller friction its 0.
  bounce->bounceCombine = PhysicMaterialCombine::Maximum;
  bounce->frictionCombine = PhysicMaterialCombine::Minimum;
  std::vector<Rigidbody*> balls;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    GameObject* go = world.CreateGameObject("Ball");
    // Rows of ten from z = -16 up to -4 for 50 balls, clear of the paddle below and of the blocks,
    // which begin at z = 1.75.
    go->transform()->SetPosition(Vector3(-18.0f + 4.0f * (i % 10), 0, -16.0f + 3.0f * (i / 10)));
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->SetRadius(0.5f);
    sphere->SetSharedMaterial(bounce);
    auto* body = go->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // Multiples of an irrational number spread the angles over 20 to 160 degrees, the same in
    // every run: ball 0 gets about 106.5 degrees, ball 1 about 53.
    const float angle = (20.0f + 140.0f * Frac((i + 1) * 0.6180339887498949)) * 3.14159265358979f / 180.0f;
    const float speed = 25.0f + 5.0f * Frac((i + 1) * 0.41421356237309515);
    body->SetVelocity(Vector3(std::cos(angle), 0, std::sin(angle)) * speed);
    go->AddComponent<SpeedClamp>()->body = body;
    balls.push_back(body);
  }
  world.Step(0.02f);
  std::vector<double> frames;
  frames.reserve(20000);
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    world.Step(0.02f);
    const auto t1 = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(t1 - t0).count();
    state.SetIterationTime(seconds);
    frames.push_back(seconds);
  }
  int outside = 0;
  for (const Rigidbody* b : balls) {
    const Vector3 p = b->position();
    // Tests the centre, which stays near 21.5 for a ball touching a wall. The exact test of y
    // relies on the frozen Y position.
    if (std::fabs(p.x) > 22.0f || std::fabs(p.z) > 22.0f || p.y != 0.0f) ++outside;
  }
  // Only the middle element needs its sorted place, so a full sort is not needed.
  std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
  state.counters["median_us"] = frames[frames.size() / 2] * 1e6;
  state.counters["outside"] = outside;
}
// UseManualTime makes the benchmark take the times given to SetIterationTime. The run with 0 balls
// shows what the static field costs by itself.
BENCHMARK(BM_BreakoutField50)->Arg(50)->Arg(5)->Arg(0)->Iterations(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
