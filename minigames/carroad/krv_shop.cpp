/*
 * Sells items against a stored purse and remembers which one is in use. Start loads the purse and
 * the choice before UpdateItems paints the buttons, because the painting compares each index with
 * currentItem. BuyItem writes its changes to PlayerPrefs first and repaints last, as UpdateItems
 * reads the lock states back from there.
 */
#include "minigames/carroad/krv_shop.h"

#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/prefs/player_prefs.h"

#include <string>

namespace Korvale {

void KRVShop::RegisterMethods(MethodTable& table) {
  table.Add("UpdateItems", &KRVShop::UpdateItems);
  table.Add("BuyItem", &KRVShop::BuyItem);
  table.Add("SelectItem", &KRVShop::SelectItem);
}

void KRVShop::ShowMoney() {
  Transform* t = moneyText.get();
  if (auto* text = t ? t->gameObject()->GetComponent<Text>() : nullptr) {
    text->SetText(std::to_string(moneyLeft) + moneyTextSuffix);
  }
}

void KRVShop::Start() {
  moneyLeft = PlayerPrefs::GetInt(moneyKey, moneyLeft);
  ShowMoney();
  currentItem = PlayerPrefs::GetInt(currentItemKey, currentItem);
  UpdateItems();
}

void KRVShop::UpdateItems() {
  for (std::size_t i = 0; i < shopItems.size(); ++i) {
    Types::ShopItem& item = shopItems[i];
    // The item's own lockState is the default, so an item set up as unlocked stays so until a
    // value is stored.
    item.lockState = PlayerPrefs::GetInt(item.unlockKey, item.lockState);
    Transform* button = item.itemButton.get();
    if (!button) continue;
    auto* image = button->gameObject()->GetComponent<Image>();
    if (image) image->color = unselectedColor;
    Transform* price = button->Find("TextPrice");
    if (item.lockState < 1) {
      if (price) {
        price->gameObject()->SetActive(true);
        if (auto* text = price->gameObject()->GetComponent<Text>()) {
          text->SetText(std::to_string(item.costToUnlock) + moneyTextSuffix);
        }
      }
    } else {
      if (price) price->gameObject()->SetActive(false);
      if (image && static_cast<int>(i) == currentItem) image->color = selectedColor;
    }
  }
}

void KRVShop::BuyItem(int itemNumber) {
  if (itemNumber < 0 || itemNumber >= static_cast<int>(shopItems.size())) return;
  Types::ShopItem& item = shopItems[static_cast<std::size_t>(itemNumber)];
  if (item.lockState < 1) {
    // Too little money leaves both purse and choice as they were. With 12000 left, an item at
    // 10000 passes and leaves 2000.
    if (item.costToUnlock > moneyLeft) {
      UpdateItems();
      return;
    }
    item.lockState = 1;
    PlayerPrefs::SetInt(item.unlockKey, item.lockState);
    moneyLeft -= item.costToUnlock;
    ShowMoney();
    PlayerPrefs::SetInt(moneyKey, moneyLeft);
  }
  // An item that was already unlocked comes straight here, so buying it again costs nothing and
  // just selects it.
  currentItem = itemNumber;
  PlayerPrefs::SetInt(currentItemKey, currentItem);
  UpdateItems();
}

// Button colours stay as they are until UpdateItems runs.
void KRVShop::SelectItem(int itemNumber) {
  currentItem = itemNumber;
  PlayerPrefs::SetInt(currentItemKey, currentItem);
}

}  // namespace Korvale
