#include "screens/ads_config.h"

#include "core/fast_string_reader.h"
#include "engine/debug/log.h"
#include "engine/resources/resources.h"

#include <optional>
#include <string>

namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

std::string* Field(AdsConfig& c, std::string_view key) {
  if (key == "banner_unit_id") return &c.bannerUnitId;
  if (key == "interstitial_unit_id") return &c.interstitialUnitId;
  if (key == "video_game_id") return &c.videoGameId;
  if (key == "analytics_ios_key") return &c.analyticsIosKey;
  if (key == "analytics_android_key") return &c.analyticsAndroidKey;
  return nullptr;
}

}  // namespace

AdsConfig AdsConfig::Load() {
  const std::optional<std::string> text = Resources::LoadText(kResource);
  if (!text) {
    Debug::LogError(std::string("Ads config: ") + kResource + " is missing; no ads are requested");
    return {};
  }
  return Parse(*text);
}

// Line numbers and key names only: a bad line may hold an identifier.
AdsConfig AdsConfig::Parse(std::string_view text) {
  AdsConfig config;
  int lineNumber = 0;
  FastStringReader reader{std::string(text)};
  while (const std::optional<std::string> read = reader.ReadLine()) {
    const std::string_view line = Trim(*read);
    ++lineNumber;
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    const std::size_t eq = line.find('=');
    const std::string_view key = eq == std::string_view::npos ? std::string_view{} : Trim(line.substr(0, eq));
    if (key.empty()) {
      Debug::LogError("Ads config: line " + std::to_string(lineNumber) + " is not key=value");
      continue;
    }
    std::string* field = Field(config, key);
    if (!field) {
      Debug::LogWarning("Ads config: unknown key \"" + std::string(key) + "\" on line " +
                        std::to_string(lineNumber));
      continue;
    }
    if (!field->empty()) {
      Debug::LogWarning("Ads config: " + std::string(key) + " is set again on line " + std::to_string(lineNumber));
    }
    *field = std::string(Trim(line.substr(eq + 1)));
  }
  return config;
}
