#pragma once

#include <string>
#include <string_view>

// The advertising and analytics settings of the build, read from the resource "config/ads.ini"
// (content/resources/config/ads.ini): UTF-8 `key=value` lines, `#` or `;` comments, blank lines; a
// byte-order mark at the start is skipped.
// The values are identifiers: nothing here or in its users ever logs them.
struct AdsConfig {
  static constexpr const char* kResource = "config/ads.ini";

  std::string bannerUnitId;        // banner_unit_id
  std::string interstitialUnitId;  // interstitial_unit_id
  std::string videoGameId;         // video_game_id
  std::string analyticsIosKey;     // analytics_ios_key
  std::string analyticsAndroidKey; // analytics_android_key

  // A missing file or a malformed line logs an error; whatever is missing stays empty.
  static AdsConfig Load();
  static AdsConfig Parse(std::string_view text);
};
