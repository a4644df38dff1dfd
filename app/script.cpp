/*
 * Turns script text into checked ScriptCommand values, so that a malformed line is reported before
 * any command runs. ParseScript strips the comment, splits the line into words, finds the first
 * word in kCommands and calls that entry's reader. The reader checks the words and fills in the
 * command's numbers, frames and text; it returns nothing on success or a message, and the first
 * message ends the parse. Object names and paths are checked for form alone, since whether they
 * exist depends on the scene when the command runs. ScriptHelp prints from the same table, which
 * keeps syntax, help and reader together.
 */
#include "app/script.h"

#include "app/checked_read.h"
#include "app/object_paths.h"
#include "app/text_format.h"
#include "engine/input/input.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <sstream>

namespace {

using Kind = ScriptCommand::Kind;

// The cast is needed because std::isspace is undefined for a negative value other than EOF, which
// a plain char outside ASCII can be.
bool Space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Splits at whitespace alone; quotes have no meaning here. A name with spaces therefore arrives as
// several words, and readers that accept one go back to the line's text through RestAfter.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// The rest of `line` after the first `skip` words, as written.
std::string RestAfter(const std::string& line, std::size_t skip) {
  // With skip 1, "tap-object  Big  Cat " gives "Big  Cat": the outer spaces go and the inner ones
  // stay.
  std::size_t i = 0;
  for (std::size_t w = 0; w < skip; ++w) {
    while (i < line.size() && Space(line[i])) ++i;
    while (i < line.size() && !Space(line[i])) ++i;
  }
  while (i < line.size() && Space(line[i])) ++i;
  // When the line has no more than `skip` words, i equals the size here; substr accepts that and
  // gives an empty string.
  std::string rest = line.substr(i);
  while (!rest.empty() && Space(rest.back())) rest.pop_back();
  return rest;
}

// One script line as a command's reader sees it.
struct Line {
  const std::string& text;  // without its comment
  const std::string& name;  // the command
  double dt;                // the run's frame time
};

using Error = std::optional<std::string>;
using Reader = Error (*)(const Line& line, ScriptCommand& c);

std::string Cmd(const Line& line) { return "'" + line.name + "'"; }

// Refuses any number of words but n. Readers call it before they index c.args, so their fixed
// indexes stay in range.
Error Count(const Line& line, const ScriptCommand& c, std::size_t n, const char* usage) {
  if (c.args.size() != n) return Cmd(line) + " takes " + usage;
  return std::nullopt;
}

// Reads coordinates from `c.args[first]` on into `c.numbers`.
Error Coordinates(const Line& line, ScriptCommand& c, std::size_t first, std::size_t count) {
  // The caller has already made sure that these words exist. Values are appended, so anything the
  // caller pushed earlier stays in front of them.
  for (std::size_t i = first; i < first + count; ++i) {
    const std::optional<double> v = ReadCoordinate(c.args[i]);
    if (!v) {
      // The limit goes through long long because std::to_string of a double would add six decimals
      // to the message.
      return Quoted(c.args[i]) + " is not a coordinate of " + Cmd(line) + " (a number from -" +
             std::to_string(static_cast<long long>(kMaxCoordinate)) + " to " +
             std::to_string(static_cast<long long>(kMaxCoordinate)) + ")";
    }
    c.numbers.push_back(*v);
  }
  return std::nullopt;
}

// Reads the duration in `c.args[i]`; one that runs more than kMaxFrames frames is refused.
Error Duration(const Line& line, const ScriptCommand& c, std::size_t i, double& seconds) {
  const std::optional<double> v = ReadNumber(c.args[i]);
  if (!v || *v < 0) return Cmd(line) + " takes a time of 0 or more seconds, not " + Quoted(c.args[i]);
  // Passing this test is what lets callers dereference FramesFor for the same seconds and frame
  // time without testing it again.
  if (!FramesFor(*v, line.dt)) {
    return "'" + line.name + " " + c.args[i] + "' runs more than " + std::to_string(kMaxFrames) + " frames of " +
           ShortestNumber(line.dt) + " s";
  }
  seconds = *v;
  return std::nullopt;
}

// The command keeps the frame count rather than the seconds, so running it needs no further
// conversion.
Error ReadWait(const Line& line, ScriptCommand& c) {
  if (auto e = Count(line, c, 1, "S")) return e;
  double seconds = 0;
  if (auto e = Duration(line, c, 0, seconds)) return e;
  c.frames = *FramesFor(seconds, line.dt);
  return std::nullopt;
}

Error ReadFrames(const Line& line, ScriptCommand& c) {
  if (auto e = Count(line, c, 1, "N")) return e;
  // Both ends are allowed: 0 is a valid command that runs no frame.
  const std::optional<long long> n = ReadWhole(c.args[0], 0, kMaxFrames);
  if (!n) return Cmd(line) + " takes a whole number from 0 to " + std::to_string(kMaxFrames) + ", not " + Quoted(c.args[0]);
  c.frames = *n;
  return std::nullopt;
}

Error ReadTap(const Line& line, ScriptCommand& c) {
  if (auto e = Count(line, c, 2, "X Y")) return e;
  return Coordinates(line, c, 0, 2);
}

Error ReadDrag(const Line& line, ScriptCommand& c) {
  if (auto e = Count(line, c, 5, "X1 Y1 X2 Y2 S")) return e;
  if (auto e = Coordinates(line, c, 0, 4)) return e;
  double seconds = 0;
  if (auto e = Duration(line, c, 4, seconds)) return e;
  // Rounds to the nearest number of moves: 1 s at 0.02 s a frame gives 50, and 0.004 s gives 0.
  // Duration has already refused negative and overlong times.
  c.frames = std::llround(seconds / line.dt);
  return std::nullopt;
}

Error ReadHold(const Line& line, ScriptCommand& c) {
  if (auto e = Count(line, c, 3, "X Y S")) return e;
  if (auto e = Coordinates(line, c, 0, 2)) return e;
  double seconds = 0;
  if (auto e = Duration(line, c, 2, seconds)) return e;
  // Duration accepted these seconds just above, so the result holds a value.
  c.frames = *FramesFor(seconds, line.dt);
  return std::nullopt;
}

// A swipe is a drag of a tenth of a second; its points come from the screen at the time it runs.
Error ReadSwipe(const Line& line, ScriptCommand& c) {
  if (auto e = Count(line, c, 1, "up|down|left|right")) return e;
  const std::string& dir = c.args[0];
  if (dir != "up" && dir != "down" && dir != "left" && dir != "right") {
    return Cmd(line) + " takes up, down, left or right, not " + Quoted(dir);
  }
  // At 0.02 s a frame this is 5 moves. The length follows the frame time, so the swipe lasts about
  // as long at other rates.
  c.frames = std::llround(0.1 / line.dt);
  return std::nullopt;
}

Error ReadTouch(const Line& line, ScriptCommand& c) {
  if (auto e = Count(line, c, 4, "ID PHASE X Y")) return e;
  const std::optional<long long> id = ReadWhole(c.args[0], 0, kMaxFingerId);
  if (!id) return Quoted(c.args[0]) + " is not a finger id (0 to " + std::to_string(kMaxFingerId) + ")";
  // The phase stays as a word in args[1]. Session::Touch looks it up again and dereferences the
  // result, relying on this check.
  if (!TouchPhaseFromName(c.args[1])) return Quoted(c.args[1]) + " is not a touch phase";
  // The id goes in before the coordinates, so numbers holds id, x, y, the order Session::Touch
  // reads.
  c.numbers.push_back(static_cast<double>(*id));
  return Coordinates(line, c, 2, 2);
}

// A name with a "/" or a leading "@" is an object path, which must be well formed.
Error CheckPath(const std::string& name) {
  // A plain name passes as it is; if no object bears it, that shows when the command runs.
  if (IsObjectPath(name)) return CheckObjectPath(name);
  return std::nullopt;
}

// The duration, then two or more object names or paths (kept in `args` after the duration).
Error ReadDragThrough(const Line& line, ScriptCommand& c) {
  // Three words are the least that make sense: the duration and two objects to move between.
  if (c.args.size() < 3) return Cmd(line) + " takes S A B ...";
  double seconds = 0;
  if (auto e = Duration(line, c, 0, seconds)) return e;
  c.frames = std::llround(seconds / line.dt);
  // Each object is a single word here, so a name or path with a space in it cannot be given to
  // this command.
  for (std::size_t i = 1; i < c.args.size(); ++i) {
    if (auto e = CheckPath(c.args[i])) return e;
  }
  return std::nullopt;
}

// Takes the whole rest of the line, so the name may contain spaces.
Error ReadName(const Line& line, ScriptCommand& c) {
  c.text = RestAfter(line.text, 1);
  if (c.text.empty()) return Cmd(line) + " takes a name";
  return std::nullopt;
}

Error ReadObjectName(const Line& line, ScriptCommand& c) {
  if (auto e = ReadName(line, c)) return e;
  return CheckPath(c.text);
}

// The object path is everything before the last word, the seconds.
Error ReadHoldObject(const Line& line, ScriptCommand& c) {
  if (c.args.size() < 2) return Cmd(line) + " takes NAME S";
  double seconds = 0;
  // The seconds are the last word because the name before them may have spaces of its own.
  if (auto e = Duration(line, c, c.args.size() - 1, seconds)) return e;
  c.frames = *FramesFor(seconds, line.dt);
  c.text = RestAfter(line.text, 1);
  // Cuts the seconds off the end: "Big Cat 2" loses one character, then the space, and leaves "Big
  // Cat". This works because RestAfter has trimmed the line's end, so the text ends exactly with
  // the last word. Having two words or more keeps the subtraction from going below zero.
  c.text = c.text.substr(0, c.text.size() - c.args.back().size());
  while (!c.text.empty() && Space(c.text.back())) c.text.pop_back();
  return CheckPath(c.text);
}

// Unlike CheckPath, this applies the path check to a bare name as well.
Error ReadPath(const Line& line, ScriptCommand& c) {
  c.text = RestAfter(line.text, 1);
  if (c.text.empty()) return Cmd(line) + " takes a path";
  return CheckObjectPath(c.text);
}

Error ReadOptionalPath(const Line& line, ScriptCommand& c) {
  c.text = RestAfter(line.text, 1);
  // An empty text is kept as the sign for the whole scene, which Session::Tree tests for.
  if (c.text.empty()) return std::nullopt;
  return CheckObjectPath(c.text);
}

Error ReadKey(const Line& line, ScriptCommand& c) {
  if (auto e = Count(line, c, 2, "NAME down|up|press")) return e;
  // KeyCode::None is how the lookup reports an unknown name.
  if (KeyCodeFromName(c.args[0]) == KeyCode::None) return Quoted(c.args[0]) + " is not a key";
  if (c.args[1] != "down" && c.args[1] != "up" && c.args[1] != "press")
    return "'key' takes down, up or press, not " + Quoted(c.args[1]);
  return std::nullopt;
}

Error ReadClock(const Line& line, ScriptCommand& c) {
  // The shortest form is a sign, a digit and a unit, as in "+5m". The count and the size are
  // tested first, so that reading the first character stays in range.
  if (c.args.size() != 1 || c.args[0].size() < 3 || c.args[0][0] != '+')
    return Cmd(line) + " takes +N with a unit s, m, h or d";
  const std::string& a = c.args[0];
  const char unit = a.back();
  // "+90m" has the unit m, so its 90 is multiplied by 60 and the clock moves 5400 seconds. Any
  // other last letter gives 0, which the next line refuses.
  const double scale = unit == 's' ? 1 : unit == 'm' ? 60 : unit == 'h' ? 3600 : unit == 'd' ? 86400 : 0;
  if (scale == 0) return Quoted(a) + " has no unit s, m, h or d";
  const std::optional<double> n = ReadNumber(std::string_view(a).substr(1, a.size() - 2));
  // The product is tested, not just the number, because a huge finite count can still overflow to
  // infinity when multiplied by 86400.
  if (!n || *n < 0 || !std::isfinite(*n * scale)) return Quoted(a) + " is not a clock step";
  c.numbers = {*n * scale};
  return std::nullopt;
}

Error ReadSetPref(const Line& line, ScriptCommand& c) {
  if (c.args.size() < 2) return Cmd(line) + " takes KEY TYPE VALUE";
  const std::string& type = c.args[1];
  // Skips the command, key and type, so a string value keeps its inner spaces. With no value after
  // the type the text is empty, which a string preference accepts.
  c.text = RestAfter(line.text, 3);
  if (type == "int") {
    // Asking for exactly three words refuses both a missing value and extra words. A double holds
    // every 32-bit whole number exactly, so the cast back in Session::SetPref loses nothing.
    const std::optional<long long> v = c.args.size() == 3 ? ReadWhole(c.args[2], INT32_MIN, INT32_MAX) : std::nullopt;
    if (!v) return "'set-pref' of an int takes a 32-bit whole number";
    c.numbers = {static_cast<double>(*v)};
  } else if (type == "float") {
    const std::optional<float> v = c.args.size() == 3 ? ReadFloat(c.args[2]) : std::nullopt;
    // A denormal is refused too: it would not read back as the number written.
    if (!v || (*v != 0.0f && !std::isnormal(*v))) {
      return "'set-pref' of a float takes a number a float holds (0, or a size from 1.17549435e-38 to "
             "3.40282347e+38), not " + Quoted(c.text);
    }
    c.numbers = {static_cast<double>(*v)};
  } else if (type != "string") {
    return Quoted(type) + " is not a preference type (int, float or string)";
  }
  return std::nullopt;
}

Error ReadNothing(const Line& line, ScriptCommand& c) {
  if (!c.args.empty()) return Cmd(line) + " takes nothing";
  return std::nullopt;
}

Error ReadExpectActive(const Line& line, ScriptCommand& c) {
  // The size is tested before back() is read. The state is the last word, which leaves the name
  // free to contain spaces.
  if (c.args.size() < 2 || (c.args.back() != "true" && c.args.back() != "false"))
    return Cmd(line) + " takes NAME true|false";
  c.text = RestAfter(line.text, 1);
  // The same cut as in ReadHoldObject: "Big Cat true" becomes "Big Cat".
  c.text = c.text.substr(0, c.text.size() - c.args.back().size());
  while (!c.text.empty() && Space(c.text.back())) c.text.pop_back();
  return CheckPath(c.text);
}

Error ReadTag(const Line& line, ScriptCommand& c) {
  // A tag is one word, so extra words are an error rather than part of the tag.
  if (c.args.size() != 1) return Cmd(line) + " takes one tag";
  c.text = c.args[0];
  return std::nullopt;
}

// The object is the first word, the text the rest of the line.
Error ReadExpectText(const Line& line, ScriptCommand& c) {
  if (c.args.empty()) return Cmd(line) + " takes NAME TEXT";
  // The text may be empty: a line with just a name expects the object to show an empty text. Outer
  // spaces are trimmed, inner ones kept.
  c.text = RestAfter(line.text, 2);
  return CheckPath(c.args[0]);
}

Error ReadExpectPref(const Line& line, ScriptCommand& c) {
  if (c.args.size() < 2) return Cmd(line) + " takes KEY VALUE";
  // The value is kept as text, because the type to compare it as is known only from the stored
  // preference.
  c.text = RestAfter(line.text, 2);
  return std::nullopt;
}

Error ReadJoystick(const Line& line, ScriptCommand& c) {
  if (auto e = Count(line, c, 2, "X Y")) return e;
  for (const std::string& a : c.args) {
    const std::optional<double> v = ReadNumber(a);
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // too.
    if (!v || !(*v >= -1 && *v <= 1)) return Cmd(line) + " takes directions from -1 to 1, not " + Quoted(a);
    c.numbers.push_back(*v);
  }
  return std::nullopt;
}

// The path in args[0]; the text is everything after the one space that ends the path, as it stands.
Error ReadType(const Line& line, ScriptCommand& c) {
  if (c.args.empty()) return Cmd(line) + " takes PATH TEXT";
  if (auto e = CheckObjectPath(c.args[0])) return e;
  std::size_t i = 0;
  // Stops right after the path instead of using RestAfter, which would trim the text. With two
  // spaces between path and text, the first is dropped and the second becomes part of the text, as
  // do trailing spaces.
  for (std::size_t w = 0; w < 2; ++w) {
    while (i < line.text.size() && Space(line.text[i])) ++i;
    while (i < line.text.size() && !Space(line.text[i])) ++i;
  }
  // If the line ends with the path, i is the size and i + 1 would be out of range for substr, so
  // the text is set empty instead.
  c.text = i < line.text.size() ? line.text.substr(i + 1) : std::string();
  return std::nullopt;
}

// The script's commands: name, kind, what follows the name, help, and the reader of its words.
struct CommandSpec {
  const char* name;
  Kind kind;
  // Printed after the name in the help; an empty string means that the command takes no arguments.
  const char* usage;
  const char* help;
  Reader read;
};

// A new command needs an entry here, a Kind in the header and a case in Session::Run. Commands
// with the same syntax share a reader, and the help lists them in this order.
const CommandSpec kCommands[] = {
    {"wait", Kind::Wait, "S", "run frames for S seconds", ReadWait},
    {"frames", Kind::Frames, "N", "run N frames", ReadFrames},
    {"tap", Kind::Tap, "X Y", "touch 0 begins at (X, Y) in the next frame and ends there in the frame after", ReadTap},
    {"drag", Kind::Drag, "X1 Y1 X2 Y2 S", "touch 0 begins at the first point, moves to the second over S seconds, ends there",
     ReadDrag},
    {"drag-through", Kind::DragThrough, "S A B ...",
     "touch 0 begins on object A's screen point, moves through each next object's, S\n"
     "seconds in all, and ends on the last (points as for tap-object)",
     ReadDragThrough},
    {"swipe", Kind::Swipe, "up|down|left|right",
     "a drag of touch 0 from the screen's centre, a third of the screen's shorter side\n"
     "long, over 0.1 s",
     ReadSwipe},
    {"touch", Kind::Touch, "ID PHASE X Y",
     "one raw touch (began, moved, stationary, ended, canceled) for the next frame;\n"
     "several touch lines in a row go into the same frame",
     ReadTouch},
    {"tap-object", Kind::TapObject, "NAME", "tap at the screen point of the centre of the collider (3D or 2D, or else the\n"
     "position) of the active object NAME as the main camera sees it; off the\n"
     "screen or behind the camera it fails",
     ReadObjectName},
    {"hold", Kind::Hold, "X Y S", "touch 0 begins at (X, Y), stays still S seconds (stationary frames), then ends there",
     ReadHold},
    {"hold-object", Kind::HoldObject, "NAME S",
     "hold touch 0 S seconds at the screen point tap-object would tap for the active\n"
     "object NAME",
     ReadHoldObject},
    {"click", Kind::Click, "NAME",
     "press and release the active button whose object or label is NAME, at its\n"
     "centre (widget-kit and canvas buttons, and immediate-mode buttons by the label\n"
     "of the last repaint)",
     ReadObjectName},
    {"key", Kind::Key, "NAME down|up|press",
     "a key (Escape, Space, Return, LeftArrow, RightArrow, UpArrow, DownArrow, a letter);\n"
     "down and up take effect in the next frame; press is down, then up a frame later",
     ReadKey},
    {"type", Kind::Type, "PATH TEXT",
     "set the active input field PATH to TEXT (the rest of the line, as it stands) and submit it", ReadType},
    {"clock", Kind::Clock, "+N(s|m|h|d)", "move the device clock forward without running frames", ReadClock},
    {"set-pref", Kind::SetPref, "KEY TYPE VALUE", "write a preference (TYPE: int, float or string)", ReadSetPref},
    {"status", Kind::Status, "",
     "print the scene, the selected cat, its state, the player's progress and the\n"
     "selected cat's needs (needs=MOOD,EAT,SLEEP,HAPPY or needs=none)",
     ReadNothing},
    {"expect-scene", Kind::ExpectScene, "NAME", "stop with status 3 unless the active scene is NAME", ReadName},
    {"expect-active", Kind::ExpectActive, "NAME BOOL",
     "stop with status 3 unless the object NAME exists and is (or is not) active", ReadExpectActive},
    {"expect-pref", Kind::ExpectPref, "KEY VALUE", "stop with status 3 unless the preference KEY holds VALUE",
     ReadExpectPref},
    {"expect-text", Kind::ExpectText, "NAME TEXT",
     "stop with status 3 unless the active object NAME shows the text TEXT (the rest\n"
     "of the line; a canvas text or a widget label on it)",
     ReadExpectText},
    {"tagged", Kind::Tagged, "TAG",
     "print \"tagged TAG count=N\", then \"tagged TAG I NAME\" for each active object\n"
     "tagged TAG, in creation order",
     ReadTag},
    {"inspect", Kind::Inspect, "PATH",
     "print \"object PATH active=BOOL self=BOOL position=X,Y,Z euler=X,Y,Z\", then what\n"
     "the object has of anim=STATE alpha=X fill=X sprite=NAME size=WxH (a sprite\n"
     "widget) sprite=NAME (a sprite renderer) textures=A,B fov=F|ortho=S materials=A,B\n"
     "scale=X,Y,Z font=N value=V (a bar, a slider, a tile) and last text=TEXT (a widget\n"
     "label or a canvas text); status 3 if there is no such object",
     ReadPath},
    {"tree", Kind::Tree, "[PATH]",
     "print the scene's objects (or PATH's subtree), indented by depth: name,\n"
     "active or inactive, and the components on it",
     ReadOptionalPath},
    {"ads", Kind::Ads, "",
     "print \"ads count=N top=shown|hidden bottom=shown|hidden\n"
     "interstitial=ready|loading|none video=ready|none\" (count: the ad-chance counter)",
     ReadNothing},
    {"gui", Kind::Gui, "",
     "print what the immediate-mode GUI drew in the last repaint pass, one element a\n"
     "line in GUI pixels (origin top left): label TEXT x,y,w,h size=N, button [TEXT]\n"
     "x,y,w,h, slider x,y,w,h value=V range=A..B, texture NAME x,y,w,h",
     ReadNothing},
    {"quit", Kind::Quit, "", "stop here", ReadNothing},
    {"joystick", Kind::Joystick, "X Y",
     "hold the on-screen joystick at (X, Y), each -1 to 1, from the next frame until\n"
     "the next joystick line; joystick 0 0 releases",
     ReadJoystick},
};

// Matches the whole name, case included. The pointer is into the constant table, so it stays
// valid; null means an unknown command.
const CommandSpec* FindCommand(const std::string& name) {
  for (const CommandSpec& spec : kCommands) {
    if (name == spec.name) return &spec;
  }
  return nullptr;
}

// The line without its comment and line ending.
std::string Uncommented(std::string raw) {
  // std::getline removes just the "\n", so a file with Windows line endings leaves a "\r". It must
  // go because ReadType keeps the end of its text untrimmed.
  if (!raw.empty() && raw.back() == '\r') raw.pop_back();
  // A "#" starts a comment wherever it stands, even inside a word, so no argument can contain one.
  const std::size_t hash = raw.find('#');
  if (hash != std::string::npos) raw.erase(hash);
  return raw;
}

}  // namespace

// Commands are appended to `out` as their lines are accepted. After an error it still holds those
// before the bad line, so the caller must look at the result first.
std::optional<ScriptError> ParseScript(const std::string& text, double dt, std::vector<ScriptCommand>& out) {
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    // Counted before blank lines are skipped, so that the number matches the line in the script.
    ++lineNo;
    const std::string line = Uncommented(raw);
    std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    const CommandSpec* spec = FindCommand(words[0]);
    if (!spec) return ScriptError{lineNo, "unknown command " + Quoted(words[0])};
    ScriptCommand c{};
    c.kind = spec->kind;
    c.line = lineNo;
    c.args.assign(words.begin() + 1, words.end());
    // Line holds references to `line` and words[0], which live until the end of this pass; the
    // reader must not keep them. The arguments were copied out of `words`, so words[0] is still
    // intact here.
    if (auto error = spec->read(Line{line, words[0], dt}, c)) return ScriptError{lineNo, *error};
    out.push_back(std::move(c));
  }
  return std::nullopt;
}

std::string ScriptHelp() {
  std::string help =
      "Script commands (one a line; # starts a comment; pixels from the bottom left):\n"
      "  Wherever a command takes an object NAME it also takes a path A/B/C: the first object, in creation\n"
      "  order, named C with an ancestor named B that has an ancestor named A (at any depth). @TAG[I] may\n"
      "  start a path: the I-th active object tagged TAG, in creation order. A malformed path is a bad line.\n";
  constexpr std::size_t kColumn = 31;
  for (const CommandSpec& spec : kCommands) {
    std::string left = std::string("  ") + spec.name;
    // Without arguments nothing is added, which avoids a trailing space after the name.
    if (*spec.usage) left += std::string(" ") + spec.usage;
    help += HelpRow(left, spec.help, kColumn);
  }
  return help;
}
