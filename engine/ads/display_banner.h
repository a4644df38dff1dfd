#pragma once

#include "engine/ads/display_ad_request.h"

#include <functional>
#include <memory>
#include <string>

enum class AdPosition { Top, Bottom };

struct AdSize {
  int width = 0;
  int height = 0;
  // The stand-in's standard banner, in density-independent pixels.
  static constexpr AdSize Standard() { return AdSize{320, 50}; }
  friend bool operator==(const AdSize&, const AdSize&) = default;
};

// A banner view of the display-ad SDK stand-in, at the top or the bottom of the screen. A new
// view is hidden; it is on screen while it is loaded and shown. Main thread only, but its
// loaded callback may run on the SDK's own thread.
class DisplayBanner : public std::enable_shared_from_this<DisplayBanner> {
  struct Key {};

 public:
  DisplayBanner(Key, std::string unitId, AdSize size, AdPosition position);
  static std::shared_ptr<DisplayBanner> Create(std::string unitId, AdSize size, AdPosition position);

  void LoadAd(const DisplayAdRequest& request);
  void Show();
  void Hide();
  // Drops any load in flight; the view does nothing afterwards.
  void Destroy();

  std::function<void()> onAdLoaded;

  AdPosition position() const { return position_; }
  AdSize size() const { return size_; }
  bool loaded() const { return loaded_; }
  bool shown() const { return shown_; }
  bool visible() const { return loaded_ && shown_ && !destroyed_; }
  bool destroyed() const { return destroyed_; }

 private:
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  bool loaded_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
};
