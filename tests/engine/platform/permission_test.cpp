/*
 * Drives Permission, where each request is recorded and answered at once with a set answer that
 * starts as a refusal. Grants can also be changed without a request, and ResetProcessState clears
 * them together with the list of requests.
 */
#include "engine/platform/permission.h"

#include "tests/support/headless_test.h"

#include <string>
#include <vector>

namespace {

class PermissionTest : public HeadlessTest {};

TEST_F(PermissionTest, ARequestIsLoggedAndAnsweredAsTheRunSays) {
  EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::kMicrophone));
  Permission::RequestUserPermission(Permission::kMicrophone);
  EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::kMicrophone));
  EXPECT_TRUE(Logged(LogLevel::Info, "Permission requested: android.permission.RECORD_AUDIO (denied)"));

  Permission::SetRequestAnswer(true);
  Permission::RequestUserPermission(Permission::kMicrophone);
  EXPECT_TRUE(Permission::HasUserAuthorizedPermission(Permission::kMicrophone));
  // The answer covers the permission asked for and no other.
  EXPECT_FALSE(Permission::HasUserAuthorizedPermission("android.permission.CAMERA"));
  // The refused request is in the list as well as the accepted one.
  EXPECT_EQ(Permission::requests(), (std::vector<std::string>(2, std::string(Permission::kMicrophone))));

  Permission::SetGranted(Permission::kMicrophone, false);  // revoked in the settings
  EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::kMicrophone));
}

TEST_F(PermissionTest, AFreshProcessHasNothingGranted) {
  Permission::SetGranted("android.permission.CAMERA", true);
  Permission::RequestUserPermission("x");
  ResetProcessState();
  EXPECT_FALSE(Permission::HasUserAuthorizedPermission("android.permission.CAMERA"));
  EXPECT_TRUE(Permission::requests().empty());
}

TEST_F(PermissionTest, AnEmptyRequestIsAnError) {
  // An empty name is turned away with one logged error and is not added to the list.
  Permission::RequestUserPermission("");
  EXPECT_TRUE(Permission::requests().empty());
  EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);
}

}  // namespace
