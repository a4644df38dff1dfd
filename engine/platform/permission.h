#pragma once

#include <string>
#include <string_view>
#include <vector>

// The device's runtime permissions. Headless runs have no one to ask: tests and the runner say
// what is granted, and what a request is answered with.
class Permission {
 public:
  static constexpr std::string_view kMicrophone = "android.permission.RECORD_AUDIO";

  static bool HasUserAuthorizedPermission(std::string_view permission);
  // Logs the request; when requests are answered yes, the permission is granted from then on.
  static void RequestUserPermission(std::string_view permission);

  static void SetGranted(std::string_view permission, bool granted);
  // Whether a request is granted (no by default).
  static void SetRequestAnswer(bool grant);
  // Every permission requested so far, in order.
  static const std::vector<std::string>& requests();
  static void Reset();
};
