#pragma once

#include <string>

enum class VideoAdResult { Failed = 0, Skipped = 1, Finished = 2 };

// A listener of the video-ad SDK. Registered listeners receive every call for every placement,
// on the main thread.
class VideoAdListener {
 public:
  virtual ~VideoAdListener() = default;
  virtual void OnVideoAdReady(const std::string& placementId) = 0;
  virtual void OnVideoAdError(const std::string& message) = 0;
  virtual void OnVideoAdStarted(const std::string& placementId) = 0;
  virtual void OnVideoAdFinished(const std::string& placementId, VideoAdResult result) = 0;
};
