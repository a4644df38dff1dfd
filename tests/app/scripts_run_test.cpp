/*
 * Runs scripts/run as a real child process from a user's folder and checks what comes back.
 * RunScript points the child's standard streams at files, waits for it to end and then reads the
 * files. The test checks that relative arguments resolved against that folder and that each line
 * on standard output has a form the game prints.
 */
#include "engine/audio/wav.h"
#include "tests/app/run_cathome.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

namespace {

// Runs scripts/run in `folder` on the build that made this test; returns its status, output and errors.
CathomeRun RunScript(const std::string& folder, const std::vector<std::string>& args) {
  TempFolder io;
  const std::string out = io.path("stdout"), err = io.path("stderr");
  // Two parent_path steps drop the binary's name and then its folder, so b/app/cathome gives b.
  const std::string build = std::filesystem::path(CATHOME_BINARY).parent_path().parent_path().string();
  std::string script = std::string(CATHOME_SOURCE_DIR) + "/scripts/run";
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0 || !std::freopen("/dev/null", "rb", stdin) ||
        !std::freopen(out.c_str(), "wb", stdout) || !std::freopen(err.c_str(), "wb", stderr))
      _exit(126);
    setenv("BUILD_DIR", build.c_str(), 1);
    // execv takes pointers to writable characters, so the arguments are copied; the copy must not
    // change once argv points into it.
    std::vector<std::string> copy = args;
    std::vector<char*> argv{script.data()};
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(script.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  CathomeRun run;
  // A child killed by a signal has no exit code, so it is given 128 plus the signal number, as
  // shells do: signal 11 gives 139.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = ReadBytes(out);
  run.err = ReadBytes(err);
  return run;
}

// A user's command: relative paths are the caller's, and standard output is the game's alone.
TEST(ScriptsRun, RunsInTheCallersFolderWithTheGamesOutputAloneOnStandardOutput) {
  TempFolder user;
  const float silence[480] = {};
  WriteBytes(user.path("mine.wav"), EncodeWav16(silence, 480, 1, 48000));
  const CathomeRun r = RunScript(user.path(""), {"--prefs", "rel.sqlite", "--mic", "mine.wav"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(user.path("rel.sqlite")));
  std::istringstream lines(r.out);
  std::string line;
  int statusLines = 0;
  while (std::getline(lines, line)) {
    // A tab is enough by itself, because preference rows such as the Coin one start with a key and
    // not a fixed word.
    const bool game = line.rfind("scene ", 0) == 0 || line.rfind("status ", 0) == 0 || line.rfind("info ", 0) == 0 ||
                      line.rfind("warning ", 0) == 0 || line.rfind("error ", 0) == 0 ||
                      line.find('\t') != std::string::npos;
    EXPECT_TRUE(game) << "not the game's: " << line;
    statusLines += line.rfind("status ", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(statusLines, 3) << "the example script ran";
  EXPECT_NE(r.out.find("\nCoin\tint\t"), std::string::npos) << "the preferences were dumped";
}

}  // namespace
