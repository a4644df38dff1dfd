/*
 * Turns the settings text into an AdsConfig: Load fetches the resource, and Parse lets the reader
 * ask Field where the value of each key belongs.
 */
#include "screens/ads_config.h"

#include "engine/debug/log.h"
#include "engine/resources/resources.h"
#include "screens/settings_text.h"

#include <string>

namespace {

std::string* Field(AdsConfig& c, std::string_view key) {
  if (key == "banner_unit_id") return &c.bannerUnitId;
  if (key == "interstitial_unit_id") return &c.interstitialUnitId;
  if (key == "video_game_id") return &c.videoGameId;
  if (key == "analytics_ios_key") return &c.analyticsIosKey;
  if (key == "analytics_android_key") return &c.analyticsAndroidKey;
  // Null stands for a key that has no field.
  return nullptr;
}

}  // namespace

AdsConfig AdsConfig::Load() {
  const std::optional<std::string> text = Resources::LoadText(kResource);
  if (!text) {
    Debug::LogError(std::string("Ads config: ") + kResource + " is missing; no ads are requested");
    // Callers get an ordinary config with empty identifiers, not an error to handle.
    return {};
  }
  return Parse(*text);
}

// Line numbers and key names only: a bad line may hold an identifier.
AdsConfig AdsConfig::Parse(std::string_view text) {
  AdsConfig config;
  // The pointers handed out lead into the local config, which outlives this call.
  ReadSettingsText(text, "Ads config", [&config](std::string_view key) { return Field(config, key); });
  return config;
}
