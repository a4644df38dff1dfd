#pragma once

#include <string_view>

// How the local advertising stand-ins answer in a run, chosen by the runner's `--ads MODE`:
//   ready  every request fills at once and videos finish (the default)
//   none   nothing fills and no video is ever ready
//   skip   as ready, but videos are skipped
//   fail   as ready, but videos fail
// A world's stand-ins take the mode when first used; setting it also re-tunes those already made.
enum class AdsMode { Ready, None, Skip, Fail };

class AdsStandIns {
 public:
  // An unknown name logs an error, returns false and leaves the mode as it was.
  static bool SetMode(std::string_view mode);
  static AdsMode mode();
  static const char* ModeName(AdsMode mode);
};
