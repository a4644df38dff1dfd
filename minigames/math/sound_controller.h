#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

#include <memory>
#include <string>

class Text;

// The math quiz's sound effects and its mute switch, stored as "sound" (0 off, anything else on).
class SoundController : public Behaviour {
 public:
  // The icon font's muted-speaker glyph.
  static constexpr const char* kMutedGlyph = "\xEF\x80\xA6";

  std::shared_ptr<AudioClip> wrong, levelUp, bestScore, gameover;
  Handle<Text> soundIcon;
  static inline StaticValue<Handle<SoundController>> sound;

  void Start() override;

  void switchSound();
  // On: listener volume 1. Off: listener volume 0 and the muted glyph on the button.
  void setVolume();
  void playWrong();
  void playlevelUp();
  void playbestScore();
  void playGameOver();

 private:
  void PlayOnce(const std::shared_ptr<AudioClip>& clip);
};
