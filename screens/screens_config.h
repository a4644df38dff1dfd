#pragma once

#include <string>
#include <string_view>

// Settings of the home screens, read from the resource "config/screens.ini" (key=value lines).
struct ScreensConfig {
  static constexpr const char* kResource = "config/screens.ini";

  std::string developerPageUrl;    // developer_page_url: the store page the heads-up display opens
  std::string cameraOverlayScene;  // camera_overlay_scene: the scene of the camera-overlay button

  // A missing file logs an error and leaves every value empty.
  static ScreensConfig Load();
  static ScreensConfig Parse(std::string_view text);
};
