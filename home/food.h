#pragma once

#include "engine/core/behaviour.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UILabel;
class UISprite;

// One stored inventory entry as the kitchen reads it: group, "_", row, "+", count, all whole numbers of 0
// or more. Anything else is not a food the kitchen can show.
struct KitchenFood {
  int group = 0;
  int row = 0;
  int count = 0;
  static std::optional<KitchenFood> Parse(std::string_view entry);
  // "food_" group + 1, "_", row + 1: the food's picture in the atlas and its texture.
  std::string spriteName() const;
};

// One slot of the kitchen carousel: the picture and count of one stored food, and the feeding of one unit.
class Food : public Behaviour {
 public:
  Handle<UISprite> sprites;
  Handle<UILabel> label;  // its parent is the count's frame
  int current_big_kind = -1;  // the group; -1 while the slot shows no food
  int current_smail_kind = 0;
  int num1 = 0;
  // "add_value" of "table_food" by group and row.
  std::vector<std::vector<float>> food_exp;
  std::string current_sprite_name;

  void Start() override;

  // Shows a food: count label, picture by name, the picture's atlas size.
  void setNUm(int group, int row, int count);
  // Takes one unit from the store and feeds it to the selected cat.
  void EatFood();
};
