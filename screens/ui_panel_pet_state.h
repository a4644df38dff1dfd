#pragma once

#include "engine/ads/video_ad_listener.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/time/routine.h"

#include <array>
#include <string>

class GameObject;
class ParticleSystem;
class UILabel;
class UISprite;

// The selected cat's needs panel: four bars that glide to each new need with a percent label that
// then fades, the talk and play state buttons, the kitchen and bedroom buttons and the way back, the
// bedroom's sleep switch and its refills (50 coins or a rewarded video), and the mini-game entry.
// The component's object stays active so the bars keep moving while the root is hidden.
class UIPanelpetState : public Behaviour, public VideoAdListener {
 public:
  static inline StaticValue<Handle<UIPanelpetState>> instance;
  static inline StaticValue<bool> is_on{false};

  static constexpr float kBarStep = 0.015f;
  static constexpr float kLowNeed = 0.3f;
  static constexpr float kRefillOffered = 0.7f;
  static constexpr int kRefillCoins = 50;

  Handle<GameObject> _game_obj;
  Handle<GameObject> _buttoneat;
  Handle<GameObject> _buttonsleep;
  Handle<GameObject> _buttonfull;
  Handle<GameObject> _buttonfullads;
  std::array<Handle<GameObject>, 2> button_sleep_sprite;  // [0] awake, [1] asleep
  Handle<GameObject> hideSprite;
  Handle<ParticleSystem> _towake_effect;
  Handle<UISprite> pro_default;
  Handle<UISprite> pro_eat;
  Handle<UISprite> pro_happy;
  Handle<UISprite> pro_sleep;
  bool is_indoor_alph = false;
  bool is_kitchen_alph = false;
  bool is_bedroom_alph = false;
  bool is_outdoor_alph = false;
  std::string CurrentRoom;
  float end_value_sleep = 0.0f;
  Handle<UILabel> default_label_vale;
  Handle<UILabel> eat_label_vale;
  Handle<UILabel> sleep_label_vale;
  Handle<UILabel> happy_label_vale;
  WaitForSeconds waitsecond{0.02f};  // made once, shared by every bar step
  bool ShowReward = false;
  bool ShowVideo = false;

  static void Show();
  static void Hide();

  virtual void ChangeLabeldefault(float value, bool is_firstload);
  virtual void ChangeLabelEat(float value, bool is_firstload);
  virtual void ChangeLabelSleep(float value, bool is_firstload);
  virtual void ChangeLabelHappy(float value, bool is_firstload);
  virtual void ChangeSleepButtonStatus(bool is_num);
  void CheckButtonVisible();
  void CheckButton() { CheckButtonVisible(); }

  // Buttons.
  void OpenScene(GameObject* obj);
  void ChangePetSleepStatus();
  void PetFullSleepStatus();
  void ShowRewardedAd();
  void OpenGameEarnPanel();
  void EndAlphaAnimation();

  void OnVideoAdReady(const std::string& placementId) override;
  void OnVideoAdError(const std::string& message) override;
  void OnVideoAdStarted(const std::string& placementId) override;
  void OnVideoAdFinished(const std::string& placementId, VideoAdResult result) override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void RegisterMethods(MethodTable& t);

 private:
  // The bars in the order their labels fade: mood, eat, sleep, happy.
  enum Bar { kDefault, kEat, kSleep, kHappy, kBars };

  void StartBar(Bar bar, float value, bool is_firstload);
  Routine ValueChange(Bar bar, float value, bool is_firstload, bool fadeShownLabel);
  UISprite* BarSprite(Bar bar) const;
  UILabel* BarLabel(Bar bar) const;
  bool& FadeFlag(Bar bar);
  void ShowLabel(Bar bar, float fill);
  void SetBarFill(Bar bar, float fill);
  void StartFade(Bar bar);
  void WaitToChangeLabelAlpha();
  void ShowAds(bool is_show_more);
  void ChangeRoom();
  void OnInterstitialClose();
  void PlayRefillEffect();

  std::array<Coroutine, kBars> barRoutines_;
};
