#include "engine/audio/audio_system.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

void AudioSystem::Add(AudioSource* source) {
  if (std::find(sources_.begin(), sources_.end(), Handle<AudioSource>(source)) == sources_.end()) {
    sources_.emplace_back(source);
  }
}

void AudioSystem::Remove(AudioSource* source) {
  std::erase_if(sources_, [source](const Handle<AudioSource>& h) { return !h || h.get() == source; });
}

void AudioSystem::StartCapture() {
  captured_.clear();
  capturing_ = true;
}

void AudioSystem::Advance(float, float unscaledDt) {
  if (!(unscaledDt > 0.0f)) {
    mix_.clear();
    return;
  }
  // Whole output frames up to the end of this frame, so rounding never drifts over a long run.
  elapsed_ += static_cast<double>(unscaledDt);
  const auto target = static_cast<std::int64_t>(std::floor(elapsed_ * kOutputRate + 1e-6));
  const int frames = static_cast<int>(std::max<std::int64_t>(0, target - renderedFrames_));
  renderedFrames_ += frames;
  // Room for a fifth of a second up front: the frame's share varies by one, which must not reallocate.
  if (mix_.capacity() == 0) mix_.reserve(kOutputRate / 5 * kOutputChannels);
  mix_.assign(static_cast<std::size_t>(frames) * kOutputChannels, 0.0f);

  const float listener = AudioListener::volume();
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    AudioSource* s = sources_[i].get();
    if (!s || !s->isActiveAndEnabled()) continue;
    s->Render(mix_.data(), frames, static_cast<double>(unscaledDt), listener);
  }
  std::erase_if(sources_, [](const Handle<AudioSource>& h) { return !h; });
  if (capturing_) captured_.insert(captured_.end(), mix_.begin(), mix_.end());
}
