#pragma once

#include "engine/core/behaviour.h"
#include "screens/mobile_ads_manager.h"

// The way every mini-game leaves for the selection scene. The first leave request of a visit decides and
// later ones do nothing (a held key, a second button, a stale close). When the game may offer an
// interstitial (its flag, or its counter), the gateway exists and one is ready, the game's `AdsCall` is
// subscribed to the gateway's close and the interstitial shown; the close then leaves. Otherwise the game
// leaves at once. Paying is the game's own `ExitLittleGame`.
//
// A game keeps one of these in its controller, calls Release from its OnDestroy (so a controller gone
// before the close is no longer subscribed), and writes its leave and close as
//   if (!exit.First()) return;  ...its own preparations...
//   if (exit.Offer(this, &Game::AdsCall, is_ads_show)) { is_ads_show = false; return; }
//   ExitLittleGame();
// and
//   void Game::AdsCall() { if (exit.Closed(this, &Game::AdsCall)) ExitLittleGame(); }
class LittleGameExit {
 public:
  // True for the first request of the visit, false for every later one.
  bool First() {
    if (requested_) return false;
    requested_ = true;
    return true;
  }
  bool requested() const { return requested_; }

  // With `offer` true, a gateway and a ready interstitial: subscribes the handler, shows, and returns true.
  template <class C>
  bool Offer(C* game, void (C::*adsCall)(), bool offer) {
    if (!offer) return false;
    MobileAdsManager* ads = MobileAdsManager::Instance->get();
    if (!ads || !ads->IsInterstitialReady()) return false;
    waiting_ = true;
    ads->InterstitialClosed.Add(game, adsCall);
    ads->ShowInterstitial();
    return true;
  }

  // For the game's close handler: unsubscribes it, and is true once, for the close it waited for.
  template <class C>
  bool Closed(C* game, void (C::*adsCall)()) {
    Release(game, adsCall);
    const bool was = waiting_;
    waiting_ = false;
    return was;
  }

  template <class C>
  void Release(C* game, void (C::*adsCall)()) {
    if (MobileAdsManager* ads = MobileAdsManager::Instance->get()) ads->InterstitialClosed.Remove(game, adsCall);
  }

 private:
  bool requested_ = false;
  bool waiting_ = false;
};
