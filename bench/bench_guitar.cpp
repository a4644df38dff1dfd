#include "bench/alloc_count.h"
#include "content/content.h"
#include "content/scenes/home_scenes.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "minigames/guitar/guitar_gameplay.h"
#include "minigames/guitar/main_menu.h"
#include "minigames/guitar/song_data.h"
#include "screens/mobile_ads_manager.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

// One playing frame of "MusicGame" with a chart of 2000 notes, four a beat on strings in turn, every tenth
// sustained, while a key strikes a string every 15 frames; measured well inside the song.
void BM_GuitarPlayingFrame(benchmark::State& state) {
  ResetProcessState();
  RegisterGameContent();
  {
    World world;
    MakePersistentManagers();
    world.LoadSceneNow("MusicGame");
    world.Step(1.0f / 60.0f);
    auto song = std::make_shared<SongData>();
    song->Name = "Bench";
    song->BeatsPerMinute = 120.0f;
    song->BackgroundTrack = AudioClip::Create("bench", 100 * 600, 1, 100);  // 600 s of silence
    for (int i = 0; i < 2000; ++i)
      song->Notes.push_back(Note{8.0f + 0.25f * static_cast<float>(i), i % 5, i % 10 == 0 ? 1.0f : 0.0f});
    GuitarGameplay* game = world.FindObjectOfType<GuitarGameplay>();
    game->Playlist = {song};
    world.FindObjectOfType<MainMenu>()->PlayStartGame();
    for (int i = 0; i < 60 * 10; ++i) world.Step(1.0f / 60.0f);  // the countdown and the first notes
    constexpr std::array<KeyCode, 5> keys = {KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::F, KeyCode::G};
    const long long before = AllocationCount();
    int frame = 0;
    for (auto _ : state) {
      const int k = frame / 15 % 5;
      if (frame % 15 == 0) world.input().QueueKeyDown(keys[k]);
      if (frame % 15 == 2) world.input().QueueKeyUp(keys[k]);
      ++frame;
      world.Step(1.0f / 60.0f);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["hits"] = game->NumNotesHit;
  }
  ResetProcessState();
}
BENCHMARK(BM_GuitarPlayingFrame)
    ->Iterations(6000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
