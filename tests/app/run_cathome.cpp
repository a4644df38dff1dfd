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
  std::ofstream(in, std::ios::binary) << stdinText;
  return RunCathomeReading(args, in);
}

CathomeRun RunCathomeReading(const std::vector<std::string>& args, const std::string& in) {
  TempFolder io;
  const std::string out = io.path("stdout"), err = io.path("stderr");
  CathomeRun run;
  const pid_t pid = fork();
  if (pid == 0) {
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
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = ReadFile(out);
  run.err = ReadFile(err);
  return run;
}
