#pragma once

#include "engine/time/date_time.h"

#include <cstdint>
#include <optional>
#include <string>

// The `cathome` command line.
struct Options {
  std::string prefs;        // empty: the default file
  std::optional<DateTime> clock;
  std::string scene;
  std::string script;       // "-" is standard input
  std::optional<double> seconds;
  double dt = 1.0 / 60.0;
  std::uint32_t seed = 1;
  int width = 480, height = 800;
  std::string mic, audioOut, ads = "ready";
  bool dumpPrefs = false, quiet = false, help = false;

  // What runs after the script: --seconds, else 0 with a script and 10 without.
  double SecondsAfterScript() const { return seconds.value_or(script.empty() ? 10.0 : 0.0); }
};

// Reads the arguments into `out`; on a bad one returns the line that says what is wrong with it.
std::optional<std::string> ParseOptions(int argc, char** argv, Options& out);

// The options part of --help.
std::string OptionsHelp();
