/*
 * Times the audio mixer alone: the clips and playing sources are built before the timed loop,
 * which only calls Advance.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"

namespace {

// One second of output from 16 looping sources at assorted rates and pitches, in 60 frames.
void BM_MixSixteenLoopingSources(benchmark::State& state) {
  ResetProcessState();
  World world;
  constexpr int kSources = 16;
  for (int i = 0; i < kSources; ++i) {
    const int rate = i % 2 ? 44100 : 22050;
    // Each clip holds one second: even sources are mono at 22050 Hz, odd ones stereo at 44100 Hz.
    auto clip = AudioClip::Create("tone", rate, 1 + i % 2, rate);
    std::vector<float> data(clip->data().size());
    for (std::size_t k = 0; k < data.size(); ++k) data[k] = 0.1f * std::sin(0.01f * static_cast<float>(k * (i + 1)));
    clip->SetData(data.data(), static_cast<int>(data.size()), 0);
    AudioSource* s = GameObject::Create("Source")->AddComponent<AudioSource>();
    s->SetClip(clip);
    s->SetLoop(true);
    // Pitches run from 0.75 to 1.5 in steps of 0.05.
    s->SetPitch(0.75f + 0.05f * static_cast<float>(i));
    s->Play();
  }
  AudioSystem& mixer = world.System<AudioSystem>();
  for (auto _ : state) {
    for (int f = 0; f < 60; ++f) mixer.Advance(1.0f / 60.0f, 1.0f / 60.0f);
  }
  // Seconds of audio per second of CPU: the real-time factor.
  state.counters["realtime_factor"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MixSixteenLoopingSources)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
