/*
 * Counts points and writes a beaten best to the preferences at once, telling listeners through
 * static events as points are added.
 */
#include "minigames/jump/score_manager.h"

#include "engine/prefs/player_prefs.h"
#include "minigames/kept_instance.h"

namespace Tarvel {

void ScoreManager::Awake() { KeepFirstInstance(this, Instance.get()); }

void ScoreManager::Start() { Reset(); }

void ScoreManager::Reset() {
  score_ = 0;
  highScore_ = PlayerPrefs::GetInt(kHighScoreKey, 0);
  hasNewHighScore_ = false;
}

void ScoreManager::AddScore(int n) {
  score_ += n;
  ScoreUpdated->Invoke(score_);
  // Equalling the best neither stores nor announces it.
  if (score_ > highScore_) {
    highScore_ = score_;
    PlayerPrefs::SetInt(kHighScoreKey, highScore_);
    hasNewHighScore_ = true;
    HighscoreUpdated->Invoke(highScore_);
  }
}

}  // namespace Tarvel
