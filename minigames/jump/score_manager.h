#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

namespace Tarvel {

// The jump game's running score and its best, kept across scene loads. The best is stored under
// "HIGHSCORE" at the moment it is beaten.
class ScoreManager : public Behaviour {
 public:
  static constexpr const char* kHighScoreKey = "HIGHSCORE";

  static inline StaticValue<Handle<ScoreManager>> Instance;
  static inline StaticValue<Event<int>> ScoreUpdated;
  static inline StaticValue<Event<int>> HighscoreUpdated;

  int Score() const { return score_; }
  int HighScore() const { return highScore_; }
  bool HasNewHighScore() const { return hasNewHighScore_; }

  void Awake() override;
  void Start() override;

  void Reset();
  void AddScore(int n);

 private:
  int score_ = 0;
  int highScore_ = 0;
  bool hasNewHighScore_ = false;
};

}  // namespace Tarvel
