#pragma once

#include "engine/ads/video_ad_listener.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/render/particle_system.h"
#include "engine/time/routine.h"
#include "engine/widgets/ui_label.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// The gift of the home scenes: an offer to watch a rewarded video, then four face-down cards holding 30, 60,
// 50 and 200 coins in random order, of which the player picks one. 1 s after the pick the other cards turn
// face up and 3 s later the card panel closes; closing it sooner cancels both steps.
class AdsVedio : public Behaviour, public VideoAdListener {
 public:
  static inline StaticValue<Handle<AdsVedio>> instace;
  Handle<GameObject> panel1;  // the offer
  Handle<GameObject> panel2;  // the cards
  Handle<GameObject> label_obj;
  bool HasReward = false;
  std::vector<std::string> list_coin_count;
  // Named "1" to "4", each with an animator that turns it over.
  std::array<Handle<GameObject>, 4> selectbutton;
  // In card order; each label's parent is that card's face.
  std::array<Handle<UILabel>, 4> selectlabel;
  int tag_num = 0;
  bool is_select = false;
  std::shared_ptr<AudioClip> _sellect_audio;
  Handle<ParticleSystem> _sellect_effect;

  static constexpr float kRevealDelay = 1.0f;
  static constexpr float kCloseDelay = 3.0f;  // after the reveal

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Show();
  void Close1();
  void ShowRewardedAd();
  void Show2();
  // The tapped card's object.
  void SelectGift(GameObject* card);
  void Close2();
  std::string RandomCoinCount();

  void OnVideoAdReady(const std::string&) override {}
  void OnVideoAdError(const std::string&) override {}
  void OnVideoAdStarted(const std::string&) override {}
  void OnVideoAdFinished(const std::string& placementId, VideoAdResult result) override;

 private:
  Routine Reveal(int picked);
  GameObject* Face(int index) const;

  Coroutine reveal_;
};
