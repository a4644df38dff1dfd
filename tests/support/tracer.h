#pragma once

#include "engine/core/behaviour.h"

#include <functional>
#include <string>
#include <vector>

// A behaviour that writes "ID.Callback" into a log for each lifetime callback it gets. `onDestroy` runs
// inside OnDestroy after the line is written, so a test can act from within a teardown.
class Tracer : public Behaviour {
 public:
  Tracer(std::string id_, std::vector<std::string>& log_) : id(std::move(id_)), log(&log_) {}

  std::string id;
  std::vector<std::string>* log;
  std::function<void()> onDestroy;

  void Awake() override { log->push_back(id + ".Awake"); }
  void OnEnable() override { log->push_back(id + ".OnEnable"); }
  void Start() override { log->push_back(id + ".Start"); }
  void OnDisable() override { log->push_back(id + ".OnDisable"); }
  void OnDestroy() override {
    log->push_back(id + ".OnDestroy");
    if (onDestroy) onDestroy();
  }
};
