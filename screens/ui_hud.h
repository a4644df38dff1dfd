#pragma once

#include "engine/ads/video_ad_listener.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/math/vector3.h"

#include <string>

class GameObject;
class Transform;
class UILabel;
class UISprite;

// The always-visible layer of a home scene: level, coins and experience bar; the buttons between the
// indoor home and the yard (with an ad now and then), to the shop menu, the level panel and the
// mini-games; the sound switch; the camera-overlay scene and the developer page.
class UIHUD : public Behaviour, public VideoAdListener {
 public:
  // The display of the home scene that created it last.
  static inline StaticValue<Handle<UIHUD>> instance;
  static inline StaticValue<bool> is_on{false};

  Handle<GameObject> _game_obj;
  Handle<UILabel> current_level;
  Handle<UILabel> current_coin;
  Handle<UISprite> pro_currentExp;
  Handle<GameObject> IsRecording;  // the muted icon
  Handle<GameObject> _indoor;
  Handle<GameObject> _outdoor;
  Handle<GameObject> _buttongame;
  bool OutSceneVideo = false;
  bool SceneVideo = false;

  // Build settings: the camera-overlay scene's name and the developer page's address.
  std::string arSceneName;
  std::string developerPageUrl;

  static void Show();
  static void Hide();

  void CheckSceneButtonVisible();
  virtual void ChangeCurrentLevel(int level);
  virtual void ChangeCurrentCoin(int coin);
  virtual void ChangeCurrentProExp(float current_exp, float max_exp);

  // Buttons.
  void OpenIndoorScene();
  void OpenOutDoorScene();
  void OpenShopPanelButtonLayer();
  void OpenLevelPanelButtonLayer();
  void ChangeIsRecording();
  void OpenGameEarnPanel();
  void OpenAR();
  void ButtonMore();

  void OnVideoAdReady(const std::string& placementId) override;
  void OnVideoAdError(const std::string& message) override;
  void OnVideoAdStarted(const std::string& placementId) override;
  void OnVideoAdFinished(const std::string& placementId, VideoAdResult result) override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void RegisterMethods(MethodTable& t);

 private:
  void _Show();
  void _Hide();
  void OpenInDoorCall();
  void OpenOutDoorCall();
  void OpenIndoorAds();
  void OpenOutDoorAds();
  void ChangeRecording();
  void OpenGooglePlay(const std::string& packagename);
};

// A layout holder of the screens: which UI system lays them out, the reference width and an offset,
// and one container per system. It does nothing by itself.
class UIPosition : public Behaviour {
 public:
  enum class UIType { WidgetKit = 0, Canvas = 1 };

  UIType uiType = UIType::WidgetKit;
  float UIWidth = 480.0f;
  Vector3 Offset = Vector3::zero();
  Handle<Transform> widgetContainer;
  Handle<Transform> canvasContainer;

  void SetWidgetKitPosition() {}
  void SetCanvasPosition() {}
};
