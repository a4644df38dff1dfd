/*
 * Starts the game as a child process with its three standard streams tied to files, waits for it,
 * and returns its exit status and output. RunCathome only stores the script in a file and hands
 * over to RunCathomeReading; the remaining functions search the captured text.
 */
#include "tests/app/run_cathome.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}
}  // namespace

CathomeRun RunCathome(const std::vector<std::string>& args, const std::string& stdinText) {
  TempFolder io;
  const std::string in = io.path("stdin");
  // The unnamed stream is closed at the end of this statement, so the script is fully written
  // before the child opens it.
  std::ofstream(in, std::ios::binary) << stdinText;
  return RunCathomeReading(args, in);
}

CathomeRun RunCathomeReading(const std::vector<std::string>& args, const std::string& in) {
  TempFolder io;
  const std::string out = io.path("stdout"), err = io.path("stderr");
  CathomeRun run;
  const pid_t pid = fork();
  if (pid == 0) {
    // Files, unlike pipes, cannot fill up and block the child while the parent sits in waitpid.
    if (!std::freopen(in.c_str(), "rb", stdin) || !std::freopen(out.c_str(), "wb", stdout) ||
        !std::freopen(err.c_str(), "wb", stderr))
      _exit(126);
    std::vector<char*> argv;
    std::string bin = CATHOME_BINARY;
    argv.push_back(bin.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(bin.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // Death by a signal maps to 128 plus its number, such as 139 for signal 11, so it never looks
  // like success.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = ReadFile(out);
  run.err = ReadFile(err);
  return run;
}

std::map<std::string, std::string> DumpedPrefs(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::size_t start = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The last match wins; without a "scene" line the search starts at the top.
    if (lines[i].rfind("scene ", 0) == 0) start = i + 1;
  }
  std::map<std::string, std::string> prefs;
  for (std::size_t i = start; i < lines.size(); ++i) {
    const std::size_t tab = lines[i].find('\t');
    if (tab != std::string::npos) prefs[lines[i].substr(0, tab)] = lines[i].substr(tab + 1);
  }
  return prefs;
}

std::vector<std::string> LinesStarting(const std::string& out, const std::string& prefix) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  }
  return lines;
}

std::string Field(const std::string& line, const std::string& key) {
  const std::size_t at = line.find(" " + key + "=");
  if (at == std::string::npos) return "";
  // The 2 covers the space and the "=".
  const std::size_t start = at + key.size() + 2;
  if (key == "text") return line.substr(start);
  return line.substr(start, line.find(' ', start) - start);
}
