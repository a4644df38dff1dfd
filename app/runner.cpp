#include "app/runner.h"

#include "engine/debug/log.h"

#include <cstdio>

int RunCathome(int, char**) {
  Debug::SetSink([](const LogEntry& e) { std::printf("%s %s\n", LogLevelName(e.level), e.text.c_str()); });
  return 0;
}
