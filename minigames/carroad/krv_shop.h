#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "minigames/carroad/krv_types.h"

#include <string>
#include <vector>

class Transform;

namespace Korvale {

// A shop of cars bought with its own stored purse; the chosen car's index is stored too.
class KRVShop : public Behaviour {
 public:
  int moneyLeft = 0;
  Handle<Transform> moneyText;
  std::string moneyTextSuffix = "$";
  std::string moneyKey = "Money";
  std::vector<Types::ShopItem> shopItems;
  int currentItem = 0;
  std::string currentItemKey = "CurrentPlayer";
  Color unselectedColor{0.6f, 0.6f, 0.6f, 1.0f};
  Color selectedColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color errorColor{1.0f, 0.0f, 0.0f, 1.0f};

  static void RegisterMethods(MethodTable& table);
  void Start() override;
  void UpdateItems();
  void BuyItem(int itemNumber);
  void SelectItem(int itemNumber);

 private:
  void ShowMoney();
};

}  // namespace Korvale
