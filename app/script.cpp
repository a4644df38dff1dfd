#include "app/script.h"

#include "engine/input/input.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

bool Number(const std::string& s, double& out) {
  const char* b = s.data();
  const char* e = b + s.size();
  auto [p, ec] = std::from_chars(b, e, out);
  return ec == std::errc() && p == e && std::isfinite(out);
}

bool Integer(const std::string& s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// The rest of `line` after the first `skip` words, as written.
std::string RestAfter(const std::string& line, std::size_t skip) {
  std::size_t i = 0;
  for (std::size_t w = 0; w < skip; ++w) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  }
  while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  std::string rest = line.substr(i);
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
  return rest;
}

struct Spec {
  const char* name;
  ScriptCommand::Kind kind;
  int numbers;  // how many numeric arguments follow the command (for the purely numeric ones)
};

constexpr Spec kNumeric[] = {
    {"wait", ScriptCommand::Kind::Wait, 1},
    {"frames", ScriptCommand::Kind::Frames, 1},
    {"tap", ScriptCommand::Kind::Tap, 2},
    {"drag", ScriptCommand::Kind::Drag, 5},
};

}  // namespace

std::optional<ScriptError> ParseScript(const std::string& text, std::vector<ScriptCommand>& out) {
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string line = raw;
    const std::size_t hash = line.find('#');
    if (hash != std::string::npos) line = line.substr(0, hash);
    std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    auto fail = [&](const std::string& msg) { return ScriptError{lineNo, msg}; };
    ScriptCommand c{};
    c.line = lineNo;
    const std::string& cmd = w[0];
    c.args.assign(w.begin() + 1, w.end());

    bool numeric = false;
    for (const Spec& s : kNumeric) {
      if (cmd != s.name) continue;
      numeric = true;
      c.kind = s.kind;
      if (static_cast<int>(c.args.size()) != s.numbers)
        return fail("'" + cmd + "' takes " + std::to_string(s.numbers) + " number(s)");
      for (const auto& a : c.args) {
        double v;
        if (!Number(a, v)) return fail("'" + a + "' is not a number");
        c.numbers.push_back(v);
      }
      if (c.kind == ScriptCommand::Kind::Wait && c.numbers[0] < 0) return fail("'wait' takes a time of 0 or more");
      if (c.kind == ScriptCommand::Kind::Frames) {
        long long n;
        if (!Integer(c.args[0], n) || n < 0) return fail("'frames' takes a whole number of 0 or more");
      }
      if (c.kind == ScriptCommand::Kind::Drag && c.numbers[4] < 0) return fail("'drag' takes a time of 0 or more");
    }
    if (numeric) {
      out.push_back(std::move(c));
      continue;
    }

    if (cmd == "touch") {
      c.kind = ScriptCommand::Kind::Touch;
      if (c.args.size() != 4) return fail("'touch' takes ID PHASE X Y");
      long long id;
      if (!Integer(c.args[0], id) || id < 0) return fail("'" + c.args[0] + "' is not a finger id");
      if (!TouchPhaseFromName(c.args[1])) return fail("'" + c.args[1] + "' is not a touch phase");
      double x, y;
      if (!Number(c.args[2], x) || !Number(c.args[3], y)) return fail("'touch' takes numeric coordinates");
      c.numbers = {static_cast<double>(id), x, y};
    } else if (cmd == "tap-object" || cmd == "click" || cmd == "expect-scene") {
      c.kind = cmd == "tap-object" ? ScriptCommand::Kind::TapObject
               : cmd == "click"    ? ScriptCommand::Kind::Click
                                   : ScriptCommand::Kind::ExpectScene;
      c.text = RestAfter(line, 1);
      if (c.text.empty()) return fail("'" + cmd + "' takes a name");
    } else if (cmd == "key") {
      c.kind = ScriptCommand::Kind::Key;
      if (c.args.size() != 2) return fail("'key' takes NAME down|up|press");
      if (KeyCodeFromName(c.args[0]) == KeyCode::None) return fail("'" + c.args[0] + "' is not a key");
      if (c.args[1] != "down" && c.args[1] != "up" && c.args[1] != "press")
        return fail("'key' takes down, up or press, not '" + c.args[1] + "'");
    } else if (cmd == "clock") {
      c.kind = ScriptCommand::Kind::Clock;
      if (c.args.size() != 1 || c.args[0].size() < 3 || c.args[0][0] != '+')
        return fail("'clock' takes +N with a unit s, m, h or d");
      const std::string& a = c.args[0];
      const char unit = a.back();
      double n;
      if (!Number(a.substr(1, a.size() - 2), n) || n < 0) return fail("'" + a + "' is not a clock step");
      double scale = unit == 's' ? 1 : unit == 'm' ? 60 : unit == 'h' ? 3600 : unit == 'd' ? 86400 : 0;
      if (scale == 0) return fail("'" + a + "' has no unit s, m, h or d");
      c.numbers = {n * scale};
    } else if (cmd == "set-pref") {
      c.kind = ScriptCommand::Kind::SetPref;
      if (c.args.size() < 2) return fail("'set-pref' takes KEY TYPE VALUE");
      const std::string& type = c.args[1];
      if (type != "int" && type != "float" && type != "string")
        return fail("'" + type + "' is not a preference type (int, float or string)");
      c.text = RestAfter(line, 3);
      if (type == "int") {
        long long v;
        if (c.args.size() != 3 || !Integer(c.args[2], v) || v < INT32_MIN || v > INT32_MAX)
          return fail("'set-pref' of an int takes a 32-bit whole number");
      } else if (type == "float") {
        double v;
        if (c.args.size() != 3 || !Number(c.args[2], v)) return fail("'set-pref' of a float takes a number");
      }
    } else if (cmd == "status" || cmd == "quit") {
      c.kind = cmd == "status" ? ScriptCommand::Kind::Status : ScriptCommand::Kind::Quit;
      if (!c.args.empty()) return fail("'" + cmd + "' takes nothing");
    } else if (cmd == "expect-active") {
      c.kind = ScriptCommand::Kind::ExpectActive;
      if (c.args.size() < 2 || (c.args.back() != "true" && c.args.back() != "false"))
        return fail("'expect-active' takes NAME true|false");
      c.text = RestAfter(line, 1);
      c.text = c.text.substr(0, c.text.size() - c.args.back().size());
      while (!c.text.empty() && std::isspace(static_cast<unsigned char>(c.text.back()))) c.text.pop_back();
    } else if (cmd == "expect-pref") {
      c.kind = ScriptCommand::Kind::ExpectPref;
      if (c.args.size() < 2) return fail("'expect-pref' takes KEY VALUE");
      c.text = RestAfter(line, 2);
    } else {
      return fail("unknown command '" + cmd + "'");
    }
    out.push_back(std::move(c));
  }
  return std::nullopt;
}

const char* ScriptHelp() {
  return R"(Script commands (one a line; # starts a comment; pixels from the bottom left):
  wait S                       run frames for S seconds
  frames N                     run N frames
  tap X Y                      touch 0 begins at (X, Y) in the next frame and ends there in the frame after
  drag X1 Y1 X2 Y2 S           touch 0 begins at the first point, moves to the second over S seconds, ends there
  touch ID PHASE X Y           one raw touch (began, moved, stationary, ended, canceled) for the next frame;
                               several touch lines in a row go into the same frame
  tap-object NAME              tap at the screen point of the active object NAME as the main camera sees it
  click NAME                   press and release the active button whose object or label is NAME, at its
                               centre (widget-kit buttons; canvas and immediate-mode buttons take effect
                               with those kits)
  key NAME down|up|press       a key (Escape, Space, Return, LeftArrow, RightArrow, UpArrow, DownArrow, a letter);
                               down and up take effect in the next frame; press is down, then up a frame later
  clock +N(s|m|h|d)            move the device clock forward without running frames
  set-pref KEY TYPE VALUE      write a preference (TYPE: int, float or string)
  status                       print the scene, the selected cat, its state and the player's progress
  expect-scene NAME            stop with status 3 unless the active scene is NAME
  expect-active NAME BOOL      stop with status 3 unless the object NAME exists and is (or is not) active
  expect-pref KEY VALUE        stop with status 3 unless the preference KEY holds VALUE
  quit                         stop here
)";
}
