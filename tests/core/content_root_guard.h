#pragma once

#include "engine/resources/resources.h"

// Points resource lookups at an empty folder for its lifetime, so only registered text exists.
class NoContentFiles {
 public:
  NoContentFiles() { Resources::SetContentRoot("/nonexistent/cathome-test-content"); }
  ~NoContentFiles() { Resources::SetContentRoot({}); }
  NoContentFiles(const NoContentFiles&) = delete;
  NoContentFiles& operator=(const NoContentFiles&) = delete;
};
