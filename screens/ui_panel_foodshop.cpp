/*
 * Sells food from an overlay that other code opens and closes through static calls on the instance
 * registered in Awake. Start loads the unlock levels and prices; Show and each purchase then
 * redraw the coins and the rows from saved data. A button's name carries the item number, which
 * ties a press to its table entries and to the stored food key.
 */
#include "screens/ui_panel_foodshop.h"

#include "core/audio_manager.h"
#include "core/game_save_manager.h"
#include "core/scene_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/widgets/ui_label.h"
#include "home/food.h"
#include "home/panel_scene_kitchen.h"
#include "screens/ui_panel_earn_money.h"

#include <charconv>
#include <optional>
#include <string>

namespace {

// A missing child or a child without a label is skipped silently, so a row may lack either text.
void SetChildText(GameObject* item, const char* child, const std::string& text) {
  Transform* t = item->transform()->Find(child);
  UILabel* label = t ? t->gameObject()->GetComponent<UILabel>() : nullptr;
  if (label) label->SetText(text);
}

// Looks only in group 0; an empty table or an index past its end gives null, which callers treat
// as no such item.
template <class T>
const T* At(const std::vector<std::vector<T>>& groups, int index) {
  if (groups.empty() || index < 0 || static_cast<std::size_t>(index) >= groups[0].size()) return nullptr;
  return &groups[0][static_cast<std::size_t>(index)];
}

// The item a buy button sells, from its name "1" upwards.
std::optional<int> ItemOf(const GameObject* button) {
  if (!button) return std::nullopt;
  const std::string& name = button->name();
  int n = 0;
  // The whole name has to be a number from 1 up: "3" gives item 2, while "3a" stops before the end
  // and "0" is below the range, so both give nothing.
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  if (name.empty() || ec != std::errc() || end != name.data() + name.size() || n < 1) return std::nullopt;
  return n - 1;
}

}  // namespace

void UIPanelfoodshop::RegisterMethods(MethodTable& t) {
  t.Add("ClosePanel", &UIPanelfoodshop::ClosePanel);
  t.Add("More", &UIPanelfoodshop::More);
}

void UIPanelfoodshop::Awake() {
  instance = this;
  is_on = false;
}

// Until these tables are loaded, At finds no price or unlock level, so nothing can be bought and
// the price labels keep their text.
void UIPanelfoodshop::Start() {
  unlock_value = GameSaveManager::GetFoodUnlockLevel();
  price_value = GameSaveManager::GetFoodPrice();
}

// Without an instance or root object nothing changes, is_on included, so the flag does not claim a
// panel that could not be shown.
void UIPanelfoodshop::Show() {
  UIPanelfoodshop* shop = instance->get();
  GameObject* root = shop ? shop->_game_obj.get() : nullptr;
  if (!root) return;
  root->SetActive(true);
  is_on = true;
  const SceneStatusController* progress = SceneStatusController::GetSingleton();
  shop->ChangeCurrentCoin(progress ? progress->GetCurrentCoin() : GameSaveManager::getCurrentCoin());
  shop->ChangeLabelContext();
}

void UIPanelfoodshop::Hide() {
  UIPanelfoodshop* shop = instance->get();
  GameObject* root = shop ? shop->_game_obj.get() : nullptr;
  if (!root) return;
  root->SetActive(false);
  is_on = false;
}

void UIPanelfoodshop::ChangeCurrentCoin(int coin) {
  if (UILabel* label = coin_label.get()) label->SetText(std::to_string(coin));
}

// Rebuilds each row from the saved food entries. Entries that do not parse are passed over, and a
// row without an entry shows 0 rather than an old count.
void UIPanelfoodshop::ChangeLabelContext() {
  const std::vector<std::string> entries = GameSaveManager::GetCurrentFood();
  for (std::size_t i = 0; i < _list_food.size(); ++i) {
    GameObject* item = _list_food[i].get();
    if (!item) continue;
    if (const int* price = At(price_value, static_cast<int>(i))) SetChildText(item, "LabelPrice", std::to_string(*price));
    // The first entry of this row counts, whatever its group.
    std::string count = "0";
    for (const std::string& entry : entries) {
      const std::optional<KitchenFood> food = KitchenFood::Parse(entry);
      if (food && food->row == static_cast<int>(i)) {
        count = std::to_string(food->count);
        break;
      }
    }
    SetChildText(item, "LabelNum", count);
  }
}

// Sells one unit or does nothing beyond the click. Both limits are inclusive: unlock level 5
// admits a level 5 player, and exactly enough coins suffice.
void UIPanelfoodshop::PanelBuyFood(GameObject* button) {
  const std::optional<int> item = ItemOf(button);
  AudioManager::PlayButtonClick();
  const int* unlock = item ? At(unlock_value, *item) : nullptr;
  const int* price = item ? At(price_value, *item) : nullptr;
  SceneStatusController* progress = SceneStatusController::GetSingleton();
  if (!unlock || !price || !progress) return;
  if (GameSaveManager::getCurrentLevel() < *unlock) return;
  if (GameSaveManager::getCurrentCoin() < *price) return;
  // The key joins group 0 and the zero-based item, so the button named "3" adds one unit of "0_2".
  GameSaveManager::AddCurrentFood("0_" + std::to_string(*item), 1);
  progress->ChangeCurrentCoin(-*price);
  // The labels are redrawn after both the stock and the coins have changed, otherwise they would
  // show the amounts from before the purchase.
  ChangeCurrentCoin(progress->GetCurrentCoin());
  ChangeLabelContext();
}

void UIPanelfoodshop::ClosePanel() {
  AudioManager::PlayButtonClick();
  Hide();
  PanelSceneKitchen::IsChangedValue();
}

// Hides the shop before marking the earn-money panel as shown, so the two do not overlap.
void UIPanelfoodshop::More() {
  AudioManager::PlayButtonClick();
  Hide();
  UIPanelEarnMoney::Show();
}
