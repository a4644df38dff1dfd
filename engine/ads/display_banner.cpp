/*
 * Implements a banner whose load is answered later by a step queued in DisplayAds. That step marks
 * the view loaded and returns its callback for delivery. Showing and loading are independent
 * flags, so Show may come before the load completes.
 */
#include "engine/ads/display_banner.h"

#include "engine/ads/display_ads.h"
#include "engine/debug/log.h"

#include <utility>

namespace {
const char* Where(AdPosition p) { return p == AdPosition::Top ? "top" : "bottom"; }
}  // namespace

DisplayBanner::DisplayBanner(Key, std::string unitId, AdSize size, AdPosition position)
    : unitId_(std::move(unitId)), size_(size), position_(position) {}

std::shared_ptr<DisplayBanner> DisplayBanner::Create(std::string unitId, AdSize size, AdPosition position) {
  return std::make_shared<DisplayBanner>(Key{}, std::move(unitId), size, position);
}

void DisplayBanner::LoadAd(const DisplayAdRequest&) {
  if (destroyed_) {
    Debug::LogError("Display ads: load of a destroyed banner");
    return;
  }
  Debug::Log(std::string("Display ads: banner load requested (") + Where(position_) + ")");
  DisplayAds& sdk = DisplayAds::Current();
  ++sdk.mutableStats().bannerLoads;
  if (unitId_.empty()) {
    Debug::LogError("Display ads: banner has no unit");
    return;
  }
  const AdLoadRule rule = sdk.settings().banner;
  // Banners report no failure: a load that fails or never fills stays silent.
  if (rule.outcome != AdLoadOutcome::Loads) return;
  // The queued step holds only a weak reference, so a pending load does not keep a dropped banner
  // alive.
  std::weak_ptr<DisplayBanner> self = weak_from_this();
  sdk.Schedule(rule.delay, [self]() -> std::function<void()> {
    auto view = self.lock();
    // Destroy does not remove the queued step; this test makes it do nothing when it comes due.
    if (!view || view->destroyed_) return {};
    view->loaded_ = true;
    // Returns a copy of the callback as set now, so one assigned after LoadAd but before the
    // answer still counts.
    return view->onAdLoaded;
  });
}

void DisplayBanner::Show() {
  if (!destroyed_) shown_ = true;
}

void DisplayBanner::Hide() {
  if (!destroyed_) shown_ = false;
}

void DisplayBanner::Destroy() {
  destroyed_ = true;
  shown_ = false;
}
