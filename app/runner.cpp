#include "app/runner.h"

#include "app/game_bridge.h"
#include "app/script.h"
#include "content/content.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/microphone.h"
#include "engine/audio/wav.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/ads/ads_stand_ins.h"
#include "engine/debug/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_camera.h"
#include "engine/widgets/ui_label.h"
#include "engine/platform/screen.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/prefs_store.h"
#include "engine/random/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/device_clock.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitExpectation = 3;

const char* kOptionsHelp = R"(Usage: cathome [options]
Runs the game headless: frames and the device clock follow --dt, never the wall clock.

Options:
  --headless             no window (the only mode there is)
  --prefs FILE           the preferences database (default $XDG_DATA_HOME/cathome/prefs.sqlite,
                         else ~/.local/share/cathome/prefs.sqlite)
  --clock YYYY-MM-DDTHH:MM:SS
                         the device's local date and time at start (default: the machine's local time)
  --scene NAME           start in this scene instead of the first scene of the build
  --script FILE          the input script (- reads standard input)
  --seconds S            after the script, run S more seconds (default 0 with a script, 10 without)
  --dt S                 duration of one frame (default 1/60)
  --seed N               seed of the random source (default 1)
  --screen WxH           screen size in pixels (default 480x800)
  --mic FILE             a WAV file the microphone hears from the start
  --audio-out FILE       write everything the game sounds as a WAV file (48000 Hz, stereo, 16-bit)
  --ads MODE             advertising stand-ins: ready (every request fills at once, videos finish), none
                         (nothing fills), skip (videos are skipped) or fail (videos fail); default ready
  --dump-prefs           at exit print every preference: key, type and value, tab-separated, sorted by key
  --quiet                do not print the log
  --help                 this text

Exit status: 0 done; 2 a bad option or script line; 3 an expectation failed; 1 any other failure.
)";

struct Options {
  std::string prefs;
  std::optional<DateTime> clock;
  std::string scene;
  std::string script;
  std::optional<double> seconds;
  double dt = 1.0 / 60.0;
  std::uint32_t seed = 1;
  int width = 480, height = 800;
  std::string mic, audioOut, ads = "ready";
  bool dumpPrefs = false, quiet = false, help = false;
};

struct UsageError {
  std::string message;
};

std::string DefaultPrefsPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base;
  if (xdg && *xdg) base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".local/share";
  else base = ".";
  return (base / "cathome" / "prefs.sqlite").string();
}

bool ParseDouble(const std::string& s, double& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

Options ParseOptions(int argc, char** argv) {
  Options o;
  o.prefs = DefaultPrefsPath();
  auto value = [&](int& i) -> std::string {
    if (i + 1 >= argc) throw UsageError{std::string(argv[i]) + " needs a value"};
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--headless") {
    } else if (a == "--prefs") {
      o.prefs = value(i);
    } else if (a == "--clock") {
      const std::string v = value(i);
      o.clock = DateTime::Parse(v);
      if (!o.clock) throw UsageError{"--clock takes YYYY-MM-DDTHH:MM:SS, not '" + v + "'"};
    } else if (a == "--scene") {
      o.scene = value(i);
    } else if (a == "--script") {
      o.script = value(i);
    } else if (a == "--seconds") {
      double s;
      const std::string v = value(i);
      if (!ParseDouble(v, s) || s < 0) throw UsageError{"--seconds takes a time of 0 or more, not '" + v + "'"};
      o.seconds = s;
    } else if (a == "--dt") {
      const std::string v = value(i);
      if (!ParseDouble(v, o.dt) || o.dt <= 0 || o.dt > 60) throw UsageError{"--dt takes a frame time above 0, not '" + v + "'"};
    } else if (a == "--seed") {
      const std::string v = value(i);
      unsigned long long s;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
      if (ec != std::errc() || p != v.data() + v.size() || s > 0xFFFFFFFFull)
        throw UsageError{"--seed takes a whole number, not '" + v + "'"};
      o.seed = static_cast<std::uint32_t>(s);
    } else if (a == "--screen") {
      const std::string v = value(i);
      const std::size_t x = v.find('x');
      int w = 0, h = 0;
      bool ok = x != std::string::npos;
      if (ok) {
        auto r1 = std::from_chars(v.data(), v.data() + x, w);
        auto r2 = std::from_chars(v.data() + x + 1, v.data() + v.size(), h);
        ok = r1.ec == std::errc() && r1.ptr == v.data() + x && r2.ec == std::errc() && r2.ptr == v.data() + v.size();
      }
      if (!ok || w <= 0 || h <= 0 || w > 16384 || h > 16384) throw UsageError{"--screen takes WxH, not '" + v + "'"};
      o.width = w;
      o.height = h;
    } else if (a == "--mic") {
      o.mic = value(i);
    } else if (a == "--audio-out") {
      o.audioOut = value(i);
    } else if (a == "--ads") {
      o.ads = value(i);
      if (o.ads != "ready" && o.ads != "none" && o.ads != "skip" && o.ads != "fail")
        throw UsageError{"--ads takes ready, none, skip or fail, not '" + o.ads + "'"};
    } else if (a == "--dump-prefs") {
      o.dumpPrefs = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else {
      throw UsageError{"unknown option '" + a + "'"};
    }
  }
  return o;
}

std::string FormatFloat(float v) {
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, p) : std::string("nan");
}

std::string PrefValueText(const PrefValue& v) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&v)) return FormatFloat(*f);
  return std::get<std::string>(v);
}

// Runs frames and stops early once the game asked to quit.
class Session {
 public:
  Session(World& world, const Options& o, std::ostream& out) : world_(world), o_(o), out_(out) {}

  bool quit() const { return Application::quitRequested() || quitScript_; }

  void Frames(long long n) {
    for (long long i = 0; i < n && !quit(); ++i) world_.Step(static_cast<float>(o_.dt));
  }
  void Seconds(double s) {
    const long long n = static_cast<long long>(std::ceil(s / o_.dt - 1e-9));
    Frames(n);
  }
  void QueueTouch(int id, TouchPhase phase, double x, double y) {
    Touch t;
    t.fingerId = id;
    t.phase = phase;
    t.position = Vector2(static_cast<float>(x), static_cast<float>(y));
    world_.input().QueueTouch(t);
  }
  void Tap(double x, double y) {
    QueueTouch(0, TouchPhase::Began, x, y);
    Frames(1);
    QueueTouch(0, TouchPhase::Ended, x, y);
    Frames(1);
  }

  // Returns an exit status, or -1 to go on.
  int Run(const ScriptCommand& c);

 private:
  int Failure(const ScriptCommand& c, const std::string& what) {
    out_ << "error line " << c.line << ": " << what << "\n";
    return kExitFailure;
  }

  UIButton* FindButton(const std::string& name) const {
    for (UIButton* b : world_.FindObjectsOfType<UIButton>()) {
      if (!b->isActiveAndEnabled()) continue;
      if (b->gameObject()->name() == name) return b;
      for (UILabel* label : b->gameObject()->GetComponentsInChildren<UILabel>()) {
        if (label->text() == name) return b;
      }
    }
    return nullptr;
  }

  // The camera of the UI camera whose tree holds the widget, else the first UI camera.
  Camera* UICameraFor(GameObject* widget) const {
    Camera* first = nullptr;
    for (UICamera* ui : world_.FindObjectsOfType<UICamera>()) {
      Camera* cam = ui->GetComponent<Camera>();
      if (!cam) continue;
      if (!first) first = cam;
      if (widget->transform()->IsChildOf(ui->transform())) return cam;
    }
    return first;
  }

  int Expectation(const ScriptCommand& c, const std::string& what) {
    out_ << "expectation failed at line " << c.line << ": " << what << "\n";
    return kExitExpectation;
  }

  World& world_;
  const Options& o_;
  std::ostream& out_;
  bool quitScript_ = false;
};

int Session::Run(const ScriptCommand& c) {
  using K = ScriptCommand::Kind;
  switch (c.kind) {
    case K::Wait: Seconds(c.numbers[0]); break;
    case K::Frames: Frames(static_cast<long long>(c.numbers[0])); break;
    case K::Tap: Tap(c.numbers[0], c.numbers[1]); break;
    case K::Drag: {
      const double x1 = c.numbers[0], y1 = c.numbers[1], x2 = c.numbers[2], y2 = c.numbers[3];
      const long long n = std::max(1LL, static_cast<long long>(std::llround(c.numbers[4] / o_.dt)));
      QueueTouch(0, TouchPhase::Began, x1, y1);
      Frames(1);
      for (long long i = 1; i <= n; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(n);
        QueueTouch(0, TouchPhase::Moved, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        Frames(1);
      }
      QueueTouch(0, TouchPhase::Ended, x2, y2);
      Frames(1);
      break;
    }
    case K::Touch:
      QueueTouch(static_cast<int>(c.numbers[0]), *TouchPhaseFromName(c.args[1]), c.numbers[1], c.numbers[2]);
      break;
    case K::TapObject: {
      GameObject* go = GameObject::Find(c.text);
      if (!go) return Failure(c, "no active object named '" + c.text + "'");
      Camera* cam = Camera::main();
      if (!cam) return Failure(c, "no main camera");
      const Collider* collider = go->GetComponent<Collider>();
      const Vector3 at = collider ? collider->bounds().center : go->transform()->position();
      const Vector3 screen = cam->WorldToScreenPoint(at);
      if (screen.z <= 0.0f) return Failure(c, "'" + c.text + "' is behind the main camera");
      Tap(screen.x, screen.y);
      break;
    }
    case K::Click: {
      UIButton* button = FindButton(c.text);
      if (!button) return Failure(c, "no active button named or labelled '" + c.text + "'");
      // Press and release at the button's centre, as a finger would, so whatever covers it gets the tap.
      const Collider* collider = button->GetComponent<Collider>();
      Camera* cam = UICameraFor(button->gameObject());
      if (collider && cam) {
        const Vector3 screen = cam->WorldToScreenPoint(collider->bounds().center);
        Tap(screen.x, screen.y);
      } else {
        button->Click();
        Frames(1);
      }
      break;
    }
    case K::Key: {
      const KeyCode key = KeyCodeFromName(c.args[0]);
      if (c.args[1] == "down") world_.input().QueueKeyDown(key);
      else if (c.args[1] == "up") world_.input().QueueKeyUp(key);
      else {
        world_.input().QueueKeyDown(key);
        Frames(1);
        world_.input().QueueKeyUp(key);
        Frames(1);
      }
      break;
    }
    case K::Clock: DeviceClock::Advance(c.numbers[0]); break;
    case K::SetPref: {
      const std::string& key = c.args[0];
      const std::string& type = c.args[1];
      if (type == "int") PlayerPrefs::SetInt(key, static_cast<std::int32_t>(std::stoll(c.args[2])));
      else if (type == "float") PlayerPrefs::SetFloat(key, std::stof(c.args[2]));
      else PlayerPrefs::SetString(key, c.text);
      break;
    }
    case K::Status: out_ << GameStatusLine() << "\n"; break;
    case K::ExpectScene: {
      const std::string active = SceneManager::GetActiveScene().name;
      if (active != c.text) return Expectation(c, "scene is '" + active + "', not '" + c.text + "'");
      break;
    }
    case K::ExpectActive: {
      const bool want = c.args.back() == "true";
      GameObject* found = nullptr;
      for (const auto& go : world_.objects()) {
        if (go->name() == c.text && !go->markedForDestroy()) {
          found = go.get();
          if (go->activeInHierarchy() == want) break;
        }
      }
      if (!found) return Expectation(c, "no object named '" + c.text + "'");
      if (found->activeInHierarchy() != want)
        return Expectation(c, "'" + c.text + "' is " + (found->activeInHierarchy() ? "active" : "inactive"));
      break;
    }
    case K::ExpectPref: {
      const std::string& key = c.args[0];
      std::optional<PrefValue> stored;
      for (const auto& e : PlayerPrefs::Store().Entries()) {
        if (e.key == key) stored = e.value;
      }
      if (!stored) return Expectation(c, "no preference '" + key + "'");
      bool same;
      if (const auto* i = std::get_if<std::int32_t>(&*stored)) {
        same = c.text == std::to_string(*i);
      } else if (const auto* f = std::get_if<float>(&*stored)) {
        double want;
        same = ParseDouble(c.text, want) && static_cast<float>(want) == *f;
      } else {
        same = std::get<std::string>(*stored) == c.text;
      }
      if (!same) return Expectation(c, "'" + key + "' holds '" + PrefValueText(*stored) + "', not '" + c.text + "'");
      break;
    }
    case K::Quit: quitScript_ = true; break;
  }
  return -1;
}

}  // namespace

int RunCathome(int argc, char** argv) {
  std::ostream& out = std::cout;
  Options o;
  try {
    o = ParseOptions(argc, argv);
  } catch (const UsageError& e) {
    std::cerr << "cathome: " << e.message << "\n(see cathome --help)\n";
    return kExitUsage;
  }
  if (o.help) {
    out << kOptionsHelp << "\n" << ScriptHelp();
    return kExitOk;
  }

  std::vector<ScriptCommand> script;
  if (!o.script.empty()) {
    std::string text;
    if (o.script == "-") {
      std::stringstream ss;
      ss << std::cin.rdbuf();
      text = ss.str();
    } else {
      std::ifstream f(o.script, std::ios::binary);
      if (!f) {
        std::cerr << "cathome: cannot read the script '" << o.script << "'\n";
        return kExitUsage;
      }
      std::stringstream ss;
      ss << f.rdbuf();
      text = ss.str();
    }
    if (auto err = ParseScript(text, script)) {
      std::cerr << "cathome: " << o.script << ":" << err->line << ": " << err->message << "\n";
      return kExitUsage;
    }
  }

  ResetProcessState();
  if (!o.quiet) {
    Debug::SetSink([&out](const LogEntry& e) { out << LogLevelName(e.level) << " " << e.text << "\n"; });
  }
  PlayerPrefs::Use(PrefsStore::OpenFile(o.prefs));
  if (o.clock) DeviceClock::Set(*o.clock);
  else DeviceClock::UseMachineTime();
  Random::InitState(o.seed);
  Screen::SetSize(o.width, o.height);
  AdsStandIns::SetMode(o.ads);
  RegisterGameContent();
  if (!o.mic.empty() && !Microphone::UseWavFile(o.mic)) {
    std::cerr << "cathome: cannot use '" << o.mic << "' as the microphone's input\n";
    Debug::SetSink(nullptr);
    return kExitUsage;
  }

  int status = kExitOk;
  {
    World world;
    if (!o.audioOut.empty()) world.System<AudioSystem>().StartCapture();
    world.onSceneLoaded = [&out](const std::string& name) { out << "scene " << name << "\n"; };
    const std::string first = o.scene.empty() ? SceneManager::SceneNameAt(0) : o.scene;
    if (first.empty()) {
      std::cerr << "cathome: the build has no scenes\n";
      return kExitFailure;
    }
    if (!SceneManager::FindBuilder(first)) {
      std::cerr << "cathome: no scene named '" << first << "'\n";
      return kExitUsage;
    }
    if (!o.scene.empty()) CreatePersistentManagers();
    world.LoadSceneNow(first);

    Session session(world, o, out);
    for (const ScriptCommand& c : script) {
      if (session.quit()) break;
      const int r = session.Run(c);
      if (r >= 0) {
        status = r;
        break;
      }
    }
    if (status == kExitOk && !session.quit()) session.Seconds(o.seconds.value_or(o.script.empty() ? 10.0 : 0.0));
    out << "scene " << SceneManager::GetActiveScene().name << "\n";
    if (!o.audioOut.empty()) {
      const std::vector<float>& sound = world.System<AudioSystem>().captured();
      if (!WriteWavFile16(o.audioOut, sound.data(), sound.size(), AudioSystem::kOutputChannels,
                          AudioSystem::kOutputRate)) {
        std::cerr << "cathome: cannot write '" << o.audioOut << "'\n";
        if (status == kExitOk) status = kExitFailure;
      }
    }
    if (o.dumpPrefs) {
      for (const auto& e : PlayerPrefs::Store().Entries()) {
        out << e.key << "\t" << PrefTypeName(PrefTypeOf(e.value)) << "\t" << PrefValueText(e.value) << "\n";
      }
    }
    out.flush();
  }
  Debug::SetSink(nullptr);
  return status;
}
