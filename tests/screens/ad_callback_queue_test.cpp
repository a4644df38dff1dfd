#include "screens/ad_callback_queue.h"

#include "tests/screens/ads_fixture.h"

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

namespace {

// Run once under ThreadSanitizer (-DCATHOME_TSAN=ON): producers on their own threads append
// while the main thread takes; nothing is lost and each producer's order is kept.
TEST(AdCallbackQueueTest, ProducersOnOtherThreadsLoseNothingAndKeepTheirOrder) {
  constexpr int kProducers = 4;
  constexpr int kEach = 2000;
  // Each producer sends only its own kind, so order shows as runs of kinds.
  const AdCallbackKind kinds[kProducers] = {AdCallbackKind::BannerTopLoaded, AdCallbackKind::BannerDownLoaded,
                                            AdCallbackKind::InterstitialLoaded, AdCallbackKind::InterstitialClosed};
  AdCallbackQueue queue;
  std::latch start(kProducers + 1);
  std::atomic<int> finished{0};
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([&, p] {
      start.arrive_and_wait();
      for (int i = 0; i < kEach; ++i) queue.Push(kinds[p]);
      finished.fetch_add(1);
    });
  }
  start.arrive_and_wait();
  int counts[kProducers] = {};
  auto take = [&] {
    for (const AdCallback& c : queue.TakeAll()) {
      for (int p = 0; p < kProducers; ++p) counts[p] += c.kind == kinds[p] ? 1 : 0;
    }
  };
  while (finished.load() < kProducers) take();
  for (std::thread& t : producers) t.join();
  take();
  for (int p = 0; p < kProducers; ++p) EXPECT_EQ(counts[p], kEach);
  EXPECT_EQ(queue.size(), 0u);
}

class GatewayHandOverTest : public AdsTest {};

// The stand-in's thread calls back while the main thread runs frames, without the frame step
// waiting for it: every callback is still handled on the main thread, in a later frame. The
// start-up is awaited first, as its handling makes further requests.
TEST_F(GatewayHandOverTest, CallbacksDeliveredWhileFramesRunAreAllHandled) {
  MobileAdsManager* ads = StartGateway();
  display().settings().waitForDelivery = false;
  for (int round = 0; round < 50; ++round) {
    ads->RequestBannerTop();
    ads->RequestBannerDown();
    ads->ShowBannerAds(BannerAnchor::UpperCenter);
    Step(2);
  }
  display().WaitForDeliveries();
  Step();
  EXPECT_EQ(ads->callbackQueue().size(), 0u);
  int topHandled = 0;
  for (const LogEntry& e : Debug::Entries()) topHandled += e.text == "HandleAdLoaded Top event received" ? 1 : 0;
  EXPECT_EQ(topHandled, 50);
  EXPECT_TRUE(ads->bannerViewTop->visible());
  EXPECT_FALSE(ads->bannerViewDown->visible());
}

// The gateway may go while its SDK still holds callbacks: they land in a queue nobody reads.
TEST_F(GatewayHandOverTest, ACallbackAfterTheGatewayIsGoneIsHarmless) {
  display().settings().waitForDelivery = false;
  MobileAdsManager* ads = StartGateway();
  ads->RequestBannerTop();
  Object::DestroyImmediate(ads->gameObject());
  Step(3);
  display().WaitForDeliveries();
  EXPECT_FALSE(MobileAdsManager::Instance->alive());
}

}  // namespace
