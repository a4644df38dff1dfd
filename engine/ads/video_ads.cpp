/*
 * Plays the video-ad SDK on a clock of unscaled time. Initialize starts the readiness countdown of
 * the known placements, and Show queues listener calls instead of making them directly. Advance
 * moves the clock, queues ready announcements, then delivers what is due to the registered
 * listeners. At most one video shows at a time.
 */
#include "engine/ads/video_ads.h"

#include "engine/ads/due_list.h"
#include "engine/debug/log.h"

#include <algorithm>
#include <utility>

VideoAds::VideoAds() {
  // Both placements must exist before ApplyMode, which only tunes entries already in the map.
  placements_[kVideo] = {};
  placements_[kRewardedVideo] = {};
  ApplyMode(AdsStandIns::mode());
}

VideoAds& VideoAds::Current() { return World::Current().System<VideoAds>(); }

void VideoAds::ApplyMode(AdsMode mode) {
  for (auto& [name, rule] : placements_) {
    // An empty readyAfter means the placement never becomes ready; 0 means ready as soon as the
    // SDK is initialised.
    rule.readyAfter = mode == AdsMode::None ? std::nullopt : std::optional<float>(0.0f);
    rule.result = mode == AdsMode::Skip   ? VideoAdResult::Skipped
                  : mode == AdsMode::Fail ? VideoAdResult::Failed
                                          : VideoAdResult::Finished;
  }
}

void VideoAds::Initialize(std::string_view gameId) {
  Debug::Log("Video ads: initialisation requested");
  ++stats_.initialisations;
  if (gameId.empty()) {
    Debug::LogError("Video ads: initialisation without a game identifier");
    return;
  }
  // A repeated call is counted but keeps the first start time, so readiness does not begin again.
  if (initialized_) return;
  initialized_ = true;
  initializedAt_ = clock_;
}

bool VideoAds::IsReady(std::string_view placementId) const {
  if (!initialized_) return false;
  auto it = placements_.find(placementId);
  if (it == placements_.end() || !it->second.readyAfter) return false;
  // With readyAfter 2 and initialisation at clock 10, the placement is ready from clock 12.
  return clock_ - initializedAt_ >= static_cast<double>(*it->second.readyAfter);
}

void VideoAds::Show(std::string_view placementId) {
  const std::string placement(placementId);
  Debug::Log("Video ads: show requested (" + placement + ")");
  ++stats_.shows;
  std::string refusal;
  if (!IsReady(placementId)) refusal = "Placement " + placement + " is not ready";
  else if (showing_) refusal = "A video is already showing";
  if (!refusal.empty()) {
    // Error and failed finish share a delay and the queue keeps its order, so listeners hear the
    // error first.
    Later(0.0f, [refusal](VideoAdListener& l) { l.OnVideoAdError(refusal); });
    Later(0.0f, [placement](VideoAdListener& l) { l.OnVideoAdFinished(placement, VideoAdResult::Failed); });
    return;
  }
  // The lookup cannot miss: IsReady has just found this placement.
  const VideoPlacementRule& rule = placements_.find(placementId)->second;
  // Copied now, so a mode change during the video does not alter its result.
  const VideoAdResult result = rule.result;
  showing_ = true;
  Later(0.0f, [placement](VideoAdListener& l) { l.OnVideoAdStarted(placement); });
  // With a duration of 0.5 and steps of 0.25, the start arrives in the first step and the finish
  // in the second. The last argument clears showing_ before listeners hear of the finish, so they
  // can show another video from that callback.
  Later(
      rule.duration, [placement, result](VideoAdListener& l) { l.OnVideoAdFinished(placement, result); },
      [this] { showing_ = false; });
}

void VideoAds::AddListener(ObjectRef ref, VideoAdListener* listener) {
  // Registration is by object reference; adding the same one again keeps the first entry, so it is
  // not called twice.
  if (std::none_of(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.ref == ref; })) {
    listeners_.push_back(Entry{ref, listener});
  }
}

void VideoAds::RemoveListener(ObjectRef ref) {
  std::erase_if(listeners_, [&](const Entry& e) { return e.ref == ref; });
}

void VideoAds::Later(float delay, std::function<void(VideoAdListener&)> call, std::function<void()> before) {
  pending_.push_back(Pending{delay, std::move(call), std::move(before)});
}

// Over a snapshot: a listener removed meanwhile is skipped, one added meanwhile waits for the next call.
void VideoAds::Deliver(const std::function<void(VideoAdListener&)>& call) {
  const std::vector<Entry> snapshot = listeners_;
  for (const Entry& e : snapshot) {
    const bool registered =
        std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& l) { return l.ref == e.ref; });
    // The entry must still be registered and its object must still resolve before the raw listener
    // pointer is used.
    if (registered && Object::Resolve(e.ref)) call(*e.listener);
  }
}

void VideoAds::Advance(float, float unscaledDt) {
  clock_ += static_cast<double>(unscaledDt);
  for (auto& [name, rule] : placements_) {
    // Announced once per placement; the flag is not reset, even if a later mode makes the
    // placement unready.
    if (!announced_[name] && IsReady(name)) {
      announced_[name] = true;
      const std::string placement = name;
      Later(0.0f, [placement](VideoAdListener& l) { l.OnVideoAdReady(placement); });
    }
  }
  // Taken after the announcements are queued, so a ready call with delay 0 goes out in this same
  // step. Calls queued by listeners below wait for a later one.
  std::vector<Pending> due = TakeDue(pending_, unscaledDt);
  for (const Pending& p : due) {
    if (p.before) p.before();
    Deliver(p.call);
  }
}
