/*
 * Reads inventory entries, shows one in a slot and feeds a unit of it. The stored numbers count
 * from 0 and index food_exp directly, while picture names count from 1. setNUm must choose a food
 * before EatFood has anything to take.
 */
#include "home/food.h"

#include "core/game_save_manager.h"
#include "core/pet_status_controller.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"

#include <charconv>

namespace {

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(first, last, value);
  // from_chars stops at the first character that is no digit, so "12a" fails on `end`, and a
  // number too large for int fails on `ec`.
  if (first == last || ec != std::errc() || end != last || value < 0) return std::nullopt;
  return value;
}

}  // namespace

// "0_3+5" gives group 0, row 3, count 5 and the picture "food_1_4". A second "+" or "_" ends up
// inside a number and makes the entry invalid.
std::optional<KitchenFood> KitchenFood::Parse(std::string_view entry) {
  const std::size_t plus = entry.find('+');
  if (plus == std::string_view::npos) return std::nullopt;
  const std::string_view name = entry.substr(0, plus);
  const std::size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  const auto group = WholeNumber(name.substr(0, underscore));
  const auto row = WholeNumber(name.substr(underscore + 1));
  const auto count = WholeNumber(entry.substr(plus + 1));
  if (!group || !row || !count) return std::nullopt;
  return KitchenFood{*group, *row, *count};
}

std::string KitchenFood::spriteName() const {
  return "food_" + std::to_string(group + 1) + "_" + std::to_string(row + 1);
}

void Food::Start() { food_exp = GameSaveManager::GetFoodAddExp(); }

void Food::setNUm(int group, int row, int count) {
  current_big_kind = group;
  current_smail_kind = row;
  num1 = count;
  if (UILabel* text = label.get()) text->SetText(std::to_string(count));
  current_sprite_name = KitchenFood{group, row, count}.spriteName();
  if (UISprite* picture = sprites.get()) {
    picture->SetSpriteName(current_sprite_name);
    picture->MakePixelPerfect();
  }
}

void Food::EatFood() {
  if (current_big_kind == -1) return;
  // The label keeps the old count until setNUm runs again, which the kitchen's refresh does after
  // the meal.
  num1 = num1 > 0 ? num1 - 1 : 0;
  GameSaveManager::AddCurrentFood(std::to_string(current_big_kind) + "_" + std::to_string(current_smail_kind), -1);
  // A food the table does not list adds nothing.
  float value = 0.0f;
  if (current_big_kind >= 0 && static_cast<std::size_t>(current_big_kind) < food_exp.size()) {
    const auto& group = food_exp[static_cast<std::size_t>(current_big_kind)];
    if (current_smail_kind >= 0 && static_cast<std::size_t>(current_smail_kind) < group.size()) {
      value = group[static_cast<std::size_t>(current_smail_kind)];
    }
  }
  // Table values are scaled by 100, so 0.25 feeds 25.
  if (PetStatusController* pets = PetStatusController::GetSingleton()) pets->ChangeCurrentPetDataEat(value * 100.0f);
}
