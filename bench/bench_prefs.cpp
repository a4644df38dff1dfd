/*
 * Times one SetInt on a store kept in a real file, in a fresh temporary folder; setup and removal
 * lie outside the timed loop.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/prefs/prefs_store.h"

namespace {

// One committed SetInt on a file store: the cost a game pays per saved value.
void BM_PrefsSetIntToFile(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "cathome-bench-XXXXXX").string();
  // mkdtemp replaces the six X characters inside dir itself, so from here on dir names the created
  // folder.
  if (mkdtemp(dir.data()) == nullptr) {
    state.SkipWithError("cannot create a temp folder");
    return;
  }
  {
    auto store = PrefsStore::OpenFile(std::filesystem::path(dir) / "prefs.db");
    if (store->inMemory()) state.SkipWithError("the file store fell back to memory");
    std::int32_t value = 0;
    // The value rises on every pass, so no write repeats the stored number.
    for (auto _ : state) store->SetInt("coins", ++value);
  }
  // The inner block has ended, so the store is destroyed before its folder is removed; the error
  // code overload keeps a failed removal from throwing.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_PrefsSetIntToFile)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
