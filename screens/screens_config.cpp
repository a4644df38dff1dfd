/*
 * Fills the home screens' settings from a text resource by giving the shared settings reader a
 * destination for each key.
 */
#include "screens/screens_config.h"

#include "engine/debug/log.h"
#include "engine/resources/resources.h"
#include "screens/settings_text.h"

ScreensConfig ScreensConfig::Load() {
  const std::optional<std::string> text = Resources::LoadText(kResource);
  if (!text) {
    Debug::LogError(std::string("Screens config: ") + kResource + " is missing");
    return {};
  }
  return Parse(*text);
}

ScreensConfig ScreensConfig::Parse(std::string_view text) {
  ScreensConfig config;
  ReadSettingsText(text, "Screens config", [&config](std::string_view key) -> std::string* {
    if (key == "developer_page_url") return &config.developerPageUrl;
    if (key == "camera_overlay_scene") return &config.cameraOverlayScene;
    // Null makes the reader warn about the key and carry on with the next line.
    return nullptr;
  });
  return config;
}
