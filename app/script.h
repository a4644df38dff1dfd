#pragma once

#include <optional>
#include <string>
#include <vector>

// One line of a `cathome` input script, parsed and checked before anything runs.
struct ScriptCommand {
  enum class Kind {
    Wait, Frames, Tap, Drag, Touch, TapObject, Click, Key, Clock, SetPref, Status,
    ExpectScene, ExpectActive, ExpectPref, ExpectText, Quit, Inspect, Tree, Ads, Tagged, Joystick, Type, Gui, Hold,
    HoldObject, Swipe, DragThrough
  };
  Kind kind;
  int line = 0;
  std::vector<std::string> args;  // the words after the command, checked for their kinds
  std::vector<double> numbers;    // the numeric arguments, in order (set-pref: the int or float value)
  long long frames = 0;           // wait, frames: the frames to run; drag, drag-through: its moves; hold: its still
                                  // frames
  std::string text;               // the rest of the line where a command takes free text or an object path
};

struct ScriptError {
  int line;
  std::string message;
};

// Parses a whole script for a run of frame time `dt`; the first bad line is reported with its number.
std::optional<ScriptError> ParseScript(const std::string& text, double dt, std::vector<ScriptCommand>& out);

// The help text of the script commands.
std::string ScriptHelp();
