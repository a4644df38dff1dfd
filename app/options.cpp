/*
 * Parses the command line from one table, in which each row joins an option's name and help to a
 * function that checks the value and stores it in Options. ParseOptions walks the arguments, finds
 * the row, takes the next argument if the row has a placeholder, and puts the option's name before
 * any error. OptionsHelp prints the same rows, so an option added to the table is parsed and
 * documented together. The one check that spans two options, --seconds against --dt, waits until
 * the whole line is read.
 */
#include "app/options.h"

#include "app/checked_read.h"
#include "app/text_format.h"

#include <string_view>

namespace {

using Read = std::optional<std::string> (*)(const std::string& value, Options& o);

// One option: its name, the placeholder of its value (none for a switch), its help, and how its value is
// read (an error says what the option takes; the option's name is put before it).
struct OptionSpec {
  const char* name;
  // ParseOptions tests this pointer for null to decide whether to consume the next argument.
  const char* value;
  const char* help;
  // Called with an empty string for a switch; returns nothing on success.
  Read read;
};

// Always holds a message; the optional return type lets a row's reader return it directly.
std::optional<std::string> Takes(const char* what, const std::string& value) {
  return std::string("takes ") + what + ", not " + Quoted(value);
}

// The order here is the order of the rows in --help. The lambdas capture nothing, which lets them
// convert to the Read function pointer, and they assign rather than accumulate, so an option given
// twice keeps its last value.
const OptionSpec kOptions[] = {
    {"--headless", nullptr, "no window (the only mode there is)", [](const std::string&, Options&) -> std::optional<std::string> { return std::nullopt; }},
    {"--prefs", "FILE",
     "the preferences database (default $XDG_DATA_HOME/cathome/prefs.sqlite,\n"
     "else ~/.local/share/cathome/prefs.sqlite); a file that is not an SQLite\n"
     "database, or holds other tables than the game's, is refused untouched",
     [](const std::string& v, Options& o) -> std::optional<std::string> {
       o.prefs = v;
       return std::nullopt;
     }},
    {"--clock", "YYYY-MM-DDTHH:MM:SS", "the device's local date and time at start (default: the machine's local time)",
     [](const std::string& v, Options& o) -> std::optional<std::string> {
       o.clock = DateTime::Parse(v);
       if (!o.clock) return Takes("YYYY-MM-DDTHH:MM:SS", v);
       return std::nullopt;
     }},
    {"--scene", "NAME", "start in this scene instead of the first scene of the build",
     [](const std::string& v, Options& o) -> std::optional<std::string> {
       o.scene = v;
       return std::nullopt;
     }},
    {"--script", "FILE", "the input script (- reads standard input)",
     [](const std::string& v, Options& o) -> std::optional<std::string> {
       o.script = v;
       return std::nullopt;
     }},
    {"--seconds", "S", "after the script, run S more seconds (default 0 with a script, 10 without)",
     [](const std::string& v, Options& o) -> std::optional<std::string> {
       o.seconds = ReadNumber(v);
       if (!o.seconds || *o.seconds < 0) return Takes("a time of 0 or more seconds", v);
       return std::nullopt;
     }},
    {"--dt", "S", "duration of one frame, 0.000001 to 60 seconds (default 1/60)",
     [](const std::string& v, Options& o) -> std::optional<std::string> {
       const std::optional<double> dt = ReadNumber(v);
       // The message and the help above spell the bounds out as text, so both must be edited along
       // with kMinFrameTime or kMaxFrameTime.
       if (!dt || *dt < kMinFrameTime || *dt > kMaxFrameTime) return Takes("a frame time from 0.000001 to 60 seconds", v);
       o.dt = *dt;
       return std::nullopt;
     }},
    {"--seed", "N", "seed of the random source, 0 to 4294967295 (default 1)",
     [](const std::string& v, Options& o) -> std::optional<std::string> {
       const std::optional<long long> seed = ReadWhole(v, 0, 0xFFFF'FFFFll);
       if (!seed) return Takes("a whole number from 0 to 4294967295", v);
       // The upper bound given to ReadWhole is the largest 32-bit unsigned value, so this cast
       // loses nothing.
       o.seed = static_cast<std::uint32_t>(*seed);
       return std::nullopt;
     }},
    {"--screen", "WxH", "screen size in pixels, each 1 to 16384 (default 480x800)",
     [](const std::string& v, Options& o) -> std::optional<std::string> {
       // "480x800" splits at index 3 into 480 and 800. Only the first x splits; a second one lands
       // in the height text, which ReadWhole then refuses.
       const std::size_t x = v.find('x');
       const std::string_view all(v);
       // The npos test matters: without it substr(0, npos) would read the whole value as the
       // width, and x + 1 would wrap to 0 and read it again as the height, so "480" would pass as
       // 480x480.
       const std::optional<long long> w = x == std::string::npos ? std::nullopt : ReadWhole(all.substr(0, x), 1, 16384);
       const std::optional<long long> h = x == std::string::npos ? std::nullopt : ReadWhole(all.substr(x + 1), 1, 16384);
       if (!w || !h) return Takes("WxH, each 1 to 16384", v);
       o.width = static_cast<int>(*w);
       o.height = static_cast<int>(*h);
       return std::nullopt;
     }},
    {"--mic", "FILE", "a WAV file the microphone hears from the start",
     [](const std::string& v, Options& o) -> std::optional<std::string> {
       o.mic = v;
       return std::nullopt;
     }},
    {"--audio-out", "FILE", "write everything the game sounds as a WAV file (48000 Hz, stereo, 16-bit)",
     [](const std::string& v, Options& o) -> std::optional<std::string> {
       o.audioOut = v;
       return std::nullopt;
     }},
    {"--ads", "MODE",
     "advertising stand-ins: ready (every request fills at once, videos finish), none\n"
     "(nothing fills), skip (videos are skipped) or fail (videos fail); default ready",
     [](const std::string& v, Options& o) -> std::optional<std::string> {
       // Checked here by exact, case-sensitive text, so the runner passes on either one of these
       // four words or the default.
       if (v != "ready" && v != "none" && v != "skip" && v != "fail") return Takes("ready, none, skip or fail", v);
       o.ads = v;
       return std::nullopt;
     }},
    {"--dump-prefs", nullptr,
     "at exit print every preference: key, type and value, tab-separated, sorted by key;\n"
     "in keys and values \\\\ \\t \\n stand for a backslash, a tab and a newline, \\xHH for\n"
     "another control character or a byte that is not UTF-8",
     [](const std::string&, Options& o) -> std::optional<std::string> {
       o.dumpPrefs = true;
       return std::nullopt;
     }},
    {"--quiet", nullptr, "do not print the log",
     [](const std::string&, Options& o) -> std::optional<std::string> {
       o.quiet = true;
       return std::nullopt;
     }},
    {"--help", nullptr, "this text",
     [](const std::string&, Options& o) -> std::optional<std::string> {
       o.help = true;
       return std::nullopt;
     }},
};

const OptionSpec* FindOption(std::string_view name) {
  // The short form has no row of its own, so it does not appear in the option list of --help.
  if (name == "-h") name = "--help";
  for (const OptionSpec& spec : kOptions) {
    if (name == spec.name) return &spec;
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> ParseOptions(int argc, char** argv, Options& out) {
  std::string secondsText;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const OptionSpec* spec = FindOption(arg);
    if (!spec) return "unknown option " + Quoted(arg);
    std::string value;
    if (spec->value) {
      if (i + 1 >= argc) return arg + " needs a value";
      // The next argument is the value whatever it looks like: "--script --quiet" names a script
      // file called --quiet.
      value = argv[++i];
      // Refused because an empty string in Options stands for an option that was not given, as
      // with script or mic.
      if (value.empty()) return arg + " needs a value, not ''";
    }
    if (auto error = spec->read(value, out)) return arg + " " + *error;
    // Kept as typed, so the message below can quote the user's own text instead of a reformatted
    // double.
    if (arg == "--seconds") secondsText = value;
  }
  // Checked once --dt is known, wherever it stands.
  if (out.seconds && !FramesFor(*out.seconds, out.dt)) {
    return "--seconds " + secondsText + " runs more than " + std::to_string(kMaxFrames) + " frames of " +
           ShortestNumber(out.dt) + " s";
  }
  return std::nullopt;
}

std::string OptionsHelp() {
  std::string help =
      "Usage: cathome [options]\n"
      "Runs the game headless: frames and the device clock follow --dt, never the wall clock.\n\n"
      "Options:\n";
  constexpr std::size_t kColumn = 25;
  for (const OptionSpec& spec : kOptions) {
    std::string left = std::string("  ") + spec.name;
    if (spec.value) left += std::string(" ") + spec.value;
    help += HelpRow(left, spec.help, kColumn);
  }
  // Printed from the constants that the checks use, so this text follows when they change.
  // kMaxCoordinate is a double and is cast so that it prints as 1000000, without the six decimals
  // std::to_string would add.
  help += "\nLimits: one wait, drag, frames or --seconds runs at most " + std::to_string(kMaxFrames) +
          " frames;\ncoordinates lie within -" + std::to_string(static_cast<long long>(kMaxCoordinate)) + ".." +
          std::to_string(static_cast<long long>(kMaxCoordinate)) +
          " pixels, finger ids within 0.." + std::to_string(kMaxFingerId) + ";\na script holds at most " +
          std::to_string(kMaxScriptBytes) + " bytes, a --mic file at most " + std::to_string(kMaxWavBytes) +
          " bytes\n(what a WAV header can declare). Anything beyond is refused.\n"
          "\nExit status: 0 done; 2 a bad option, file or script line; 3 an expectation failed; 1 any other failure.\n";
  return help;
}
