/*
 * Answers permission queries and requests from one in-process state instead of a device. A request
 * is recorded, then granted or not by the preset answer; queries read only the granted list, which
 * SetGranted can also change directly.
 */
#include "engine/platform/permission.h"

#include "engine/core/statics.h"
#include "engine/debug/log.h"

#include <algorithm>

namespace {

struct PermissionState {
  std::vector<std::string> granted;
  std::vector<std::string> requests;
  bool answer = false;
};

PermissionState& S() {
  static PermissionState s;
  // Initialised once, on the first call, so the reset callback is added a single time.
  static const bool registered = [] {
    StaticRegistry::Add([] { S() = PermissionState{}; });
    return true;
  }();
  (void)registered;
  return s;
}

}  // namespace

bool Permission::HasUserAuthorizedPermission(std::string_view permission) {
  const auto& g = S().granted;
  return std::find(g.begin(), g.end(), permission) != g.end();
}

void Permission::RequestUserPermission(std::string_view permission) {
  if (permission.empty()) {
    Debug::LogError("Permission: a request needs a permission name");
    return;
  }
  S().requests.emplace_back(permission);
  Debug::Log("Permission requested: " + std::string(permission) + (S().answer ? " (granted)" : " (denied)"));
  // A denied request leaves an earlier grant in place.
  if (S().answer) SetGranted(permission, true);
}

void Permission::SetGranted(std::string_view permission, bool granted) {
  auto& g = S().granted;
  // Erasing first keeps at most one entry per name, however often it is granted.
  std::erase(g, std::string(permission));
  if (granted) g.emplace_back(permission);
}

void Permission::SetRequestAnswer(bool grant) { S().answer = grant; }
const std::vector<std::string>& Permission::requests() { return S().requests; }
void Permission::Reset() { S() = PermissionState{}; }
