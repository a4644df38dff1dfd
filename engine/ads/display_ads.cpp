/*
 * Plays the display-ad SDK as a list of timed steps. Ad objects queue a step with Schedule;
 * Advance counts the list down, runs due steps on the calling thread to update ad state, and
 * delivers the callbacks they return on the SDK thread or directly. An interstitial with no
 * closing time waits in onScreen_ until CloseShownInterstitials queues its close.
 */
#include "engine/ads/display_ads.h"

#include "engine/ads/due_list.h"
#include "engine/debug/log.h"

#include <utility>

DisplayAds::DisplayAds() { ApplyMode(AdsStandIns::mode()); }

DisplayAds::~DisplayAds() = default;

DisplayAds& DisplayAds::Current() { return World::Current().System<DisplayAds>(); }

void DisplayAds::ApplyMode(AdsMode mode) {
  // Only None stops display ads from filling; Skip and Fail concern videos, so here they load as
  // in Ready.
  const AdLoadOutcome fill = mode == AdsMode::None ? AdLoadOutcome::Never : AdLoadOutcome::Loads;
  settings_.banner = AdLoadRule{fill, 0.0f};
  settings_.interstitial = AdLoadRule{fill, 0.0f};
  settings_.rewarded = AdLoadRule{fill, 0.0f};
}

void DisplayAds::Initialize(std::function<void()> onComplete) {
  Debug::Log("Display ads: initialisation requested");
  ++stats_.initialisations;
  if (!settings_.initCompletesAfter) return;
  Schedule(*settings_.initCompletesAfter, [this, onComplete = std::move(onComplete)]() -> std::function<void()> {
    initialized_ = true;
    return onComplete;
  });
}

void DisplayAds::WaitForDeliveries() { thread_.WaitIdle(); }

void DisplayAds::Schedule(float delay, std::function<std::function<void()>()> fire) {
  pending_.push_back(Pending{delay, std::move(fire)});
}

void DisplayAds::AddOnScreen(std::function<std::function<void()>()> close) {
  onScreen_.push_back(std::move(close));
}

void DisplayAds::CloseShownInterstitials() {
  std::vector<std::function<std::function<void()>()>> closing;
  // Swapping empties onScreen_ first, so each close is queued once.
  closing.swap(onScreen_);
  for (auto& close : closing) Schedule(0.0f, std::move(close));
}

void DisplayAds::Advance(float, float unscaledDt) {
  // Take what is due first: a callback may ask for more, which waits for a later step.
  std::vector<Pending> due = TakeDue(pending_, unscaledDt);
  bool handedOver = false;
  for (Pending& p : due) {
    std::function<void()> callback = p.fire();
    // An empty function means the ad is gone or nobody set a callback.
    if (!callback) continue;
    if (settings_.ownThread) {
      thread_.Post(std::move(callback));
      handedOver = true;
    } else {
      callback();
    }
  }
  // One wait after the loop covers the whole batch.
  if (handedOver && settings_.waitForDelivery) thread_.WaitIdle();
}
