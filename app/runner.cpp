/*
 * Carries one headless run from the command line to an exit status. Options, script and microphone
 * file are checked first, so a bad one is refused before the preferences are opened. Then process
 * state is reset, the log is connected, and preferences, clock, seeds and screen are set up. Only
 * after that does Play create the World, load the first scene, run the script and the seconds
 * after it, and write the optional sound file and preferences dump.
 */
#include "app/runner.h"

#include "app/checked_read.h"
#include "app/game_bridge.h"
#include "app/options.h"
#include "app/script.h"
#include "app/session.h"
#include "app/text_format.h"
#include "content/content.h"
#include "engine/ads/ads_stand_ins.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/microphone.h"
#include "engine/audio/wav.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/debug/log.h"
#include "engine/platform/screen.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/prefs_store.h"
#include "engine/random/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/device_clock.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

namespace {

// What the run reads before it starts, all checked.
struct Inputs {
  std::vector<ScriptCommand> script;
  std::shared_ptr<AudioClip> mic;
};

// Writes to standard error, apart from the run's output on standard output, and returns the usage
// status so that a caller can refuse and return in one statement.
int Refuse(const std::string& message) {
  std::cerr << "cathome: " << message << "\n";
  return kExitUsage;
}

std::string DefaultPrefsPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base;
  // A variable that is set but empty counts as unset. With neither variable the result is
  // ./cathome/prefs.sqlite, relative to the current folder.
  if (xdg && *xdg) base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".local/share";
  else base = ".";
  return (base / "cathome" / "prefs.sqlite").string();
}

// Needs the options parsed to the end, since ParseScript is given the final frame time. Returns
// the refusal, or nothing when the script is loaded or none was named.
std::optional<std::string> LoadScript(const Options& o, Inputs& in) {
  if (o.script.empty()) return std::nullopt;
  std::string error;
  const std::optional<std::string> text = ReadUserFile(o.script, kMaxScriptBytes, error);
  if (!text) return "--script " + Quoted(o.script) + " " + error;
  if (auto bad = ParseScript(*text, o.dt, in.script)) return o.script + ":" + std::to_string(bad->line) + ": " + bad->message;
  return std::nullopt;
}

std::optional<std::string> LoadMic(const Options& o, Inputs& in) {
  if (o.mic.empty()) return std::nullopt;
  std::string error;
  const std::optional<std::string> bytes = ReadUserFile(o.mic, kMaxWavBytes, error);
  if (!bytes) return "--mic " + Quoted(o.mic) + " " + error;
  // The clip is named after the file without folder or extension: sounds/meow.wav gives meow.
  in.mic = DecodeWav(*bytes, std::filesystem::path(o.mic).stem().string());
  if (!in.mic) {
    // The log printer does not exist yet at this point, so the newest log entry, if there is one,
    // is quoted in the refusal as the reason.
    const auto& log = Debug::Entries();
    return "--mic " + Quoted(o.mic) + " is not a WAV file the microphone can hear" +
           (log.empty() ? std::string() : " (" + log.back().text + ")");
  }
  return std::nullopt;
}

// A path the user named must hold the game's preferences or nothing; the default path is the game's own.
// The run's persistent data folder is the folder of its preferences file.
std::optional<std::string> OpenPrefs(const Options& o) {
  if (o.prefs.empty()) {
    const std::string path = DefaultPrefsPath();
    Application::SetPersistentDataPath(std::filesystem::path(path).parent_path().string());
    PlayerPrefs::Use(PrefsStore::OpenFile(path));
    return std::nullopt;
  }
  // Made absolute first, because the parent path of a bare name such as my.sqlite would be empty.
  Application::SetPersistentDataPath(std::filesystem::absolute(o.prefs).parent_path().string());
  std::string refusal;
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenOwnFile(o.prefs, refusal);
  if (!store) return "--prefs " + Quoted(o.prefs) + " is not a preferences file of the game: " + refusal + "; left as it is";
  PlayerPrefs::Use(std::move(store));
  return std::nullopt;
}

// Runs before Play loads the first scene, so scene code starts with the clock, seeds, screen size
// and game content already in place.
void SetUpProcess(const Options& o, const Inputs& in) {
  if (o.clock) DeviceClock::Set(*o.clock);
  else DeviceClock::UseMachineTime();
  Random::InitState(o.seed);
  Random::SeedCryptoSource(o.seed);
  Screen::SetSize(o.width, o.height);
  AdsStandIns::SetMode(o.ads);
  RegisterGameContent();
  if (in.mic) Microphone::UseClip(in.mic);
}

// Prints the log while it lives.
class LogPrinter {
 public:
  LogPrinter(bool on, std::ostream& out) {
    // The sink holds a reference to the stream, so the stream must outlive the printer.
    if (on) Debug::SetSink([&out](const LogEntry& e) { out << LogLevelName(e.level) << " " << e.text << "\n"; });
  }
  ~LogPrinter() { Debug::SetSink(nullptr); }
  // Not copyable, because the destructor of a copy would detach the sink while the original is
  // still meant to print.
  LogPrinter(const LogPrinter&) = delete;
  LogPrinter& operator=(const LogPrinter&) = delete;
};

void DumpPrefs(std::ostream& out) {
  for (const auto& e : PlayerPrefs::Store().Entries()) {
    std::string value;
    if (const auto* i = std::get_if<std::int32_t>(&e.value)) value = std::to_string(*i);
    else if (const auto* f = std::get_if<float>(&e.value)) value = ShortestFloat(*f);
    else value = EscapeText(std::get<std::string>(e.value));
    out << EscapeText(e.key) << "\t" << PrefTypeName(PrefTypeOf(e.value)) << "\t" << value << "\n";
  }
}

// The script's status, or the first command's that ends the run.
int PlayScript(Session& session, const std::vector<ScriptCommand>& script) {
  for (const ScriptCommand& c : script) {
    // Tested before each command, so nothing after a quit runs; a run ended this way still counts
    // as kExitOk.
    if (session.quit()) break;
    if (const std::optional<int> status = session.Run(c)) return *status;
  }
  return kExitOk;
}

int Play(const Options& o, const Inputs& in, std::ostream& out) {
  World world;
  // Started ahead of LoadSceneNow, so capture is already on while the first scene loads.
  if (!o.audioOut.empty()) world.System<AudioSystem>().StartCapture();
  world.onSceneLoaded = [&out](const std::string& name) { out << "scene " << name << "\n"; };
  const std::string first = o.scene.empty() ? SceneManager::SceneNameAt(0) : o.scene;
  if (first.empty()) {
    std::cerr << "cathome: the build has no scenes\n";
    return kExitFailure;
  }
  if (!SceneManager::FindBuilder(first)) return Refuse("--scene " + Quoted(first) + " is no scene of the build");
  if (!o.scene.empty()) CreatePersistentManagers();
  world.LoadSceneNow(first);

  Session session(world, o.dt, out);
  int status = PlayScript(session, in.script);
  // The dereference relies on ParseOptions having refused a --seconds beyond kMaxFrames. The
  // default of 10 s fits as well: at the smallest frame time, 0.000001 s, it takes 10,000,000
  // frames of the 100,000,000 allowed.
  if (status == kExitOk && !session.quit()) session.Frames(*FramesFor(o.SecondsAfterScript(), o.dt));
  out << "scene " << SceneManager::GetActiveScene().name << "\n";
  if (!o.audioOut.empty()) {
    const std::vector<float>& sound = world.System<AudioSystem>().captured();
    if (!WriteWavFile16(o.audioOut, sound.data(), sound.size(), AudioSystem::kOutputChannels, AudioSystem::kOutputRate)) {
      std::cerr << "cathome: cannot write " << Quoted(o.audioOut) << "\n";
      // A script status that already reports a problem is kept rather than replaced by the write
      // failure.
      if (status == kExitOk) status = kExitFailure;
    }
  }
  if (o.dumpPrefs) DumpPrefs(out);
  out.flush();
  return status;
}

}  // namespace

int RunCathome(int argc, char** argv) {
  std::ostream& out = std::cout;
  Options o;
  if (auto error = ParseOptions(argc, argv, o)) return Refuse(*error + " (see cathome --help)");
  // Reached only when every argument parsed, so --help beside a bad option is refused; no file has
  // been read yet.
  if (o.help) {
    out << OptionsHelp() << "\n" << ScriptHelp();
    return kExitOk;
  }
  Inputs in;
  if (auto error = LoadScript(o, in)) return Refuse(*error);
  if (auto error = LoadMic(o, in)) return Refuse(*error);

  ResetProcessState();
  // Outlives the World inside Play, so messages logged while the world is torn down are still
  // printed.
  LogPrinter log(!o.quiet, out);
  if (auto error = OpenPrefs(o)) return Refuse(*error);
  SetUpProcess(o, in);
  return Play(o, in, out);
}
