#pragma once

#include "tests/support/temp_dir.h"

#include <map>
#include <string>
#include <vector>

// Runs the built `cathome` with the arguments and a script on standard input; captures what it printed.
struct CathomeRun {
  int status = -1;
  std::string out;
  std::string err;
};

CathomeRun RunCathome(const std::vector<std::string>& args, const std::string& stdinText = "");
// The same with standard input read from `stdinPath` (a device such as /dev/zero for an endless one).
CathomeRun RunCathomeReading(const std::vector<std::string>& args, const std::string& stdinPath);

// The `--dump-prefs` lines after the last "scene" line of `out`: key -> "type\tvalue".
std::map<std::string, std::string> DumpedPrefs(const std::string& out);

// The printed lines of `out` that start with `prefix`, in order.
std::vector<std::string> LinesStarting(const std::string& out, const std::string& prefix);

// The value of `key=` in an `inspect`, `status` or `tagged` line ("" when absent); text= runs to the end.
std::string Field(const std::string& line, const std::string& key);

// A fresh temporary folder, removed with the object; `path(name)` names a file in it.
class TempFolder : public TempDir {
 public:
  std::string path(const std::string& name) const { return (TempDir::path() / name).string(); }
};
