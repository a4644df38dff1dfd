#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/particle_system.h"
#include "engine/widgets/ui_label.h"
#include "screens/ad_closing_panel.h"

#include <memory>
#include <vector>

// The level-up panel: the new level, the player's name and the coins just paid, with a sound and an
// effect. Its closing is an ad chance.
class UIPanelUpgrade : public AdClosingPanel<UIPanelUpgrade> {
 public:
  Handle<UILabel> level;
  Handle<UILabel> get_coin;
  Handle<UILabel> Player_name;
  std::shared_ptr<AudioClip> upgrade;
  Handle<ParticleSystem> _upgrade_effect;
  // The "reward" column by level number, read at creation.
  std::vector<int> Level_Reward;
  bool SceneVideo = false;

  void Awake() override;

  void _Show() override;
  void ButtonClose();
  bool& VideoFlag() { return SceneVideo; }

 private:
  void ChangePane();
};
