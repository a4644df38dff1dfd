/*
 * Holds one process-wide ads mode and converts it to and from its text name. Setting it stores the
 * value first, then passes it to the ad systems found in the current world; both ad systems also
 * read it when constructed.
 */
#include "engine/ads/ads_stand_ins.h"

#include "engine/ads/display_ads.h"
#include "engine/ads/video_ads.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/debug/log.h"

#include <string>

namespace {
StaticValue<AdsMode> g_mode{AdsMode::Ready};

constexpr AdsMode kModes[] = {AdsMode::Ready, AdsMode::None, AdsMode::Skip, AdsMode::Fail};
}  // namespace

const char* AdsStandIns::ModeName(AdsMode mode) {
  switch (mode) {
    case AdsMode::Ready: return "ready";
    case AdsMode::None: return "none";
    case AdsMode::Skip: return "skip";
    case AdsMode::Fail: return "fail";
  }
  return "ready";
}

bool AdsStandIns::SetMode(std::string_view mode) {
  for (AdsMode m : kModes) {
    // Matching against ModeName keeps parsing and printing on the same spelling; case matters.
    if (mode != ModeName(m)) continue;
    g_mode = m;
    // With no world yet, storing the mode is enough.
    if (World::HasCurrent()) {
      World& world = World::Current();
      if (DisplayAds* display = world.FindSystem<DisplayAds>()) display->ApplyMode(m);
      if (VideoAds* video = world.FindSystem<VideoAds>()) video->ApplyMode(m);
    }
    return true;
  }
  Debug::LogError("Ads: unknown mode \"" + std::string(mode) + "\" (ready, none, skip or fail)");
  return false;
}

AdsMode AdsStandIns::mode() { return g_mode; }
