#pragma once

#include "engine/ads/video_ad_listener.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

#include <string>
#include <vector>

class GameObject;
class UILabel;

// The cat shop of "ShopRoomScene": one cat of the game at a time (model, name, price), two arrows that
// turn through all of them, a buy for a cat not owned yet, and on closing an ad where one is ready before
// the way back to the scene the shop was entered from.
class UIPanelClothesshop : public Behaviour, public VideoAdListener {
 public:
  int current_big_tag = 0;
  std::vector<std::vector<int>> clothes_pricce;
  std::vector<std::vector<std::string>> clothes_name;
  Handle<UILabel> clothes_label_name;
  Handle<UILabel> clothes_label_price;
  Handle<UILabel> coin_label;
  std::vector<Handle<GameObject>> _allpet;
  // The scene to return to; written by the shop menu only.
  static inline StaticValue<std::string> ShopRoom_LastSceneName{std::string()};
  bool SceneVideo = false;
  Handle<GameObject> sure;
  Handle<GameObject> buy;
  // The cats in tag order, as every home scene lists them: ownership is read and stored under these names.
  std::vector<std::string> _allpetname;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ChangeClothes();
  void ChangeDownPanel();
  void ChangeCurrentCoin(int coin);

  // Buttons.
  void ButtonLeft();
  void ButtonRight();
  void ButtonSureResObj();
  void ClosePanelShop();
  void ShowAds();

  void ClosePanelAd();
  void ClosePanelCall();

  void OnVideoAdReady(const std::string& placementId) override;
  void OnVideoAdError(const std::string& message) override;
  void OnVideoAdStarted(const std::string& placementId) override;
  void OnVideoAdFinished(const std::string& placementId, VideoAdResult result) override;

  static void RegisterMethods(MethodTable& t);

 private:
  // The price of the cat shown, when the cat is one of the lists.
  const int* ShownPrice() const;
  const std::string* ShownCat() const;
};
