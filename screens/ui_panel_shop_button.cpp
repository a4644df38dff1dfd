/*
 * Opens and closes the shop menu and leads from it to the other shops. Show and Hide mirror each
 * other: they switch the root, set is_on, then have the alerts, the kitchen panel and the needs
 * panel adjust. Buttons that stay in the scene go through Hide first, so the home is restored
 * before the next panel opens, while the way to the shop room loads a scene directly.
 */
#include "screens/ui_panel_shop_button.h"

#include "core/audio_manager.h"
#include "core/gamedata_value.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_tween.h"
#include "home/panel_scene_kitchen.h"
#include "screens/ui_hud.h"
#include "screens/ui_panel_alerm.h"
#include "screens/ui_panel_clothesshop.h"
#include "screens/ui_panel_earn_money.h"
#include "screens/ui_panel_foodshop.h"
#include "screens/ui_panel_pet_state.h"
#include "screens/ui_panel_top_ads.h"

namespace {

// CheckButtonVisible reads this menu's is_on, so the flag must be up to date before this is
// called.
void CheckNeedsPanelButtons() {
  if (UIPanelpetState* panel = UIPanelpetState::instance->get()) panel->CheckButtonVisible();
}

}  // namespace

void UIPanelShopButton::RegisterMethods(MethodTable& t) {
  t.Add("ClosePanelShop", &UIPanelShopButton::ClosePanelShop);
  t.Add("OpenFoodPanel", &UIPanelShopButton::OpenFoodPanel);
  t.Add("OpenCoinPanel", &UIPanelShopButton::OpenCoinPanel);
  t.Add("OpenClothesPanel", &UIPanelShopButton::OpenClothesPanel);
  t.Add("OpenShopRoomScene", &UIPanelShopButton::OpenShopRoomScene);
}

void UIPanelShopButton::Awake() {
  instance = this;
  // OpenShopRoomScene leaves without calling Hide, so the static flag may still be true. The needs
  // panel would then keep its buttons hidden in the next scene.
  is_on = false;
}

void UIPanelShopButton::Start() { ChoiceSceneLabel(); }

void UIPanelShopButton::Show() {
  UIPanelShopButton* menu = instance->get();
  GameObject* root = menu ? menu->_game_obj.get() : nullptr;
  if (!root) return;
  root->SetActive(true);
  // Set before the calls below; with the old value the needs panel would leave its buttons showing
  // under the menu.
  is_on = true;
  UIpanelAlerm::CheckShow();
  PanelSceneKitchen::Hide();
  CheckNeedsPanelButtons();
  menu->ChoiceSceneLabel();
  menu->PlayAnimation();
}

void UIPanelShopButton::Hide() {
  UIPanelShopButton* menu = instance->get();
  GameObject* root = menu ? menu->_game_obj.get() : nullptr;
  if (!root) return;
  root->SetActive(false);
  is_on = false;
  UIpanelAlerm::CheckShow();
  PanelSceneKitchen::Show();
  CheckNeedsPanelButtons();
  if (UIHUD* hud = UIHUD::instance->get()) hud->CheckSceneButtonVisible();
}

void UIPanelShopButton::PlayAnimation() {
  if (GameObject* list = shopbutton_list.get()) {
    list->SetActive(true);
    if (auto* slide = list->GetComponent<UITweenPosition>()) {
      // The slide runs between the local positions of two marker objects, read at each opening. A
      // missing marker leaves that end of the tween as it was set.
      if (const GameObject* start = pos1.get()) slide->from = start->transform()->localPosition();
      if (const GameObject* end = pos2.get()) slide->to = end->transform()->localPosition();
      slide->ResetToBeginning();
      slide->PlayForward();
    }
  }
  if (GameObject* bg = panel_bg.get()) {
    bg->SetActive(true);
    if (auto* fade = bg->GetComponent<UITweenAlpha>()) {
      fade->ResetToBeginning();
      fade->PlayForward();
    }
  }
}

void UIPanelShopButton::ChangeCurrentCoin(int coin) {
  if (UILabel* label = current_coin.get()) label->SetText(std::to_string(coin));
}

void UIPanelShopButton::ClosePanelShop() {
  AudioManager::PlayButtonClick();
  Hide();
}

void UIPanelShopButton::OpenFoodPanel() {
  AudioManager::PlayButtonClick();
  // Hide brings the kitchen panel back and clears is_on, so it runs before the food shop is shown
  // and cannot undo what that does.
  Hide();
  UIPanelfoodshop::Show();
}

void UIPanelShopButton::OpenCoinPanel() {
  AudioManager::PlayButtonClick();
  Hide();
  UIPanelEarnMoney::Show();
}

void UIPanelShopButton::OpenClothesPanel() {
  AudioManager::PlayButtonClick();
  Hide();
  UIHUD::Hide();
}

void UIPanelShopButton::OpenShopRoomScene() {
  AudioManager::PlayButtonClick();
  const std::string scene = SceneManager::GetActiveScene().name;
  UIPanelClothesshop::ShopRoom_LastSceneName = scene;
  SceneManager::LoadScene(GamedataValue::Scene_Name_ShopRoom);
  UIPanelTopAds::HideBeforeSceneChange();
  // Only the two homes are recorded here, while ShopRoom_LastSceneName takes whichever scene the
  // player left.
  if (scene == GamedataValue::Scene_Name_Indoor || scene == GamedataValue::Scene_Name_Outoor)
    GamedataValue::Last_Scene_Name = scene;
}
