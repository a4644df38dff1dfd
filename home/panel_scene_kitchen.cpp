/*
 * Turns the stored food strings into three slots and runs a feeding as a chain of steps.
 * ChangeFoodData filters the store into food_value, and current_tag is the centre slot's index in
 * that list. ButtonEatFood sets is_eat_food, the end of the flight leads through MoveEnd and
 * CheckPetEat, and EatEnd clears the flag. A step added to this chain must still reach EatEnd, or
 * later eat taps are ignored.
 */
#include "home/panel_scene_kitchen.h"

#include "core/audio_manager.h"
#include "core/game_save_manager.h"
#include "core/pet_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_toggle.h"
#include "engine/widgets/ui_tween.h"
#include "home/food.h"
#include "screens/ui_panel_alerm.h"
#include "screens/ui_panel_foodshop.h"

namespace {

constexpr float kShowDelay = 0.5f;
constexpr float kEatTime = 2.0f;
constexpr float kFlightRise = 175.0f;  // the flight starts this far above its slot

Vector3 LocalPosition(const Handle<GameObject>& go) {
  const GameObject* g = go.get();
  return g ? g->transform()->localPosition() : Vector3::zero();
}

void SetActive(const Handle<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

}  // namespace

void PanelSceneKitchen::RegisterMethods(MethodTable& t) {
  t.Add("ButtonLeft", &PanelSceneKitchen::ButtonLeft);
  t.Add("ButtonRight", &PanelSceneKitchen::ButtonRight);
  t.Add("ChangePanelStatus", &PanelSceneKitchen::ChangePanelStatus);
  t.Add("ChangePanel", &PanelSceneKitchen::ChangePanel);
  t.Add("OPenPanelFoodShop", &PanelSceneKitchen::OPenPanelFoodShop);
  t.Add("MoveEnd", &PanelSceneKitchen::MoveEnd);
  t.Add("CheckPetEat", &PanelSceneKitchen::CheckPetEat);
}

void PanelSceneKitchen::Awake() { instance = Handle<PanelSceneKitchen>(this); }

void PanelSceneKitchen::Start() {
  // Direction 0 fills the slots without a slide and records the names that later turns compare
  // with.
  ChangeFoodData(0);
  SetActive(panel_food, false);
  StartCoroutine(ShowLater());
}

Routine PanelSceneKitchen::ShowLater() {
  co_await WaitForSeconds{kShowDelay};
  Show();
}

void PanelSceneKitchen::Show() {
  if (PanelSceneKitchen* panel = instance->get()) panel->_Show();
}

void PanelSceneKitchen::Hide() {
  if (PanelSceneKitchen* panel = instance->get()) panel->_Hide();
}

void PanelSceneKitchen::_Show() {
  GameObject* root = _game_obj.get();
  if (!root) return;
  root->SetActive(true);
  // Hiding the root leaves panel_food_visible alone, so the toggle is set from it again here.
  ChangePanel();
  is_on = true;
}

void PanelSceneKitchen::_Hide() {
  GameObject* root = _game_obj.get();
  if (!root) return;
  root->SetActive(false);
  is_on = false;
}

void PanelSceneKitchen::IsChangedValue() {
  PanelSceneKitchen* panel = instance->get();
  if (panel && panel->panel_food_visible) panel->ChangeFoodData(0);
}

void PanelSceneKitchen::ChangeFoodData(int direction) {
  food_value.clear();
  for (std::string& entry : GameSaveManager::GetCurrentFood()) {
    // Entries that do not parse are dropped here, so slot indices count only foods that can be
    // shown.
    if (KitchenFood::Parse(entry)) food_value.push_back(std::move(entry));
  }
  const int count = static_cast<int>(food_value.size());
  // The list may have shrunk since the last call: index 3 with three foods left becomes 2. An
  // empty list gives -1 first, which the next line lifts to 0.
  if (current_tag >= count) current_tag = count - 1;
  if (current_tag < 0) current_tag = 0;

  const bool any = count > 0;
  SetActive(panel1, any);
  SetActive(panel2, any);
  SetActive(panel3, any);
  SetActive(nofoodpanel, !any);

  GameObject* centre = panel2.get();
  if (centre && centre->activeSelf()) ShowSlot(centre, current_tag, food_2_name, direction);

  GameObject* left = panel1.get();
  if (left && left->activeSelf()) {
    int i = current_tag - 1;
    // The ends wrap only with more than two foods. With three, index 0 has food 2 on its left;
    // with two, wrapping would show the same food on both sides, so the outer slot stays empty
    // instead.
    if (i < 0 && count > 2) i = count - 1;
    ShowSlot(left, i, food_1_name, direction);
  }

  GameObject* right = panel3.get();
  if (right && right->activeSelf()) {
    int i = current_tag + 1;
    if (count > 2 && i >= count) i = 0;
    ShowSlot(right, i, food_3_name, direction);
  }
}

void PanelSceneKitchen::ShowSlot(GameObject* slot, int index, std::string& lastName, int direction) {
  Food* food = slot->GetComponent<Food>();
  if (!food) return;
  UISprite* picture = food->sprites.get();
  UILabel* label = food->label.get();
  Transform* frame = label ? label->transform()->parent() : nullptr;
  const bool centre = slot == panel2.get();
  // Side slots get here with one or two foods, with an index of -1 or one past the end. The hidden
  // picture also tells ButtonEatFood that the slot has nothing to eat.
  if (index < 0 || index >= static_cast<int>(food_value.size())) {
    if (picture) picture->gameObject()->SetActive(false);
    if (frame) frame->gameObject()->SetActive(false);
    return;
  }
  const std::optional<KitchenFood> entry = KitchenFood::Parse(food_value[static_cast<std::size_t>(index)]);
  if (!entry) return;
  food->setNUm(entry->group, entry->row, entry->count);
  // The centre needs no showing again: while its panel is active its index is within the list, so
  // the branch above does not hide it.
  if (!centre) {
    if (picture) picture->gameObject()->SetActive(true);
    if (frame) frame->gameObject()->SetActive(true);
  }
  const std::string& name = food->current_sprite_name;
  // The slide runs only when the food differs from the one last shown, so a refresh that changes
  // just the count leaves the picture still.
  if (lastName.find(name) == std::string::npos && picture && (direction == 1 || direction == 2)) {
    TweenMovePoaition(picture, SlideStart(slot, direction), Vector3::zero());
  }
  lastName = name;
}

// Gives the start as an offset inside the slot, since the slide ends at the slot's own origin.
// With panels at x -300, 0 and 300 and direction 2, the offsets are all 300: the left picture
// starts from the centre, the centre one from the right, and the right one from 600. Direction 1
// mirrors this with -300.
Vector3 PanelSceneKitchen::SlideStart(const GameObject* slot, int direction) const {
  const Vector3 left = LocalPosition(panel1);
  const Vector3 centre = LocalPosition(panel2);
  const Vector3 right = LocalPosition(panel3);
  const bool toLeft = direction == 2;  // pictures move leftwards into place
  if (slot == panel2.get()) return toLeft ? right : left;
  if (slot == panel1.get()) return toLeft ? centre - left : left;
  return toLeft ? right : centre - right;
}

void PanelSceneKitchen::TweenMovePoaition(UISprite* picture, const Vector3& start, const Vector3& /*end*/) {
  auto* tween = picture->GetComponent<UITweenPosition>();
  if (!tween) return;
  // The height depends on the sprite's current name, so setNUm must have set the new picture
  // before the slide starts.
  const std::string& name = picture->spriteName();
  // The two special foods stand higher in their slot.
  const float y = name == "food_1_1" || name == "food_1_2" ? 40.0f : 25.0f;
  tween->SetEnabled(true);
  tween->from = Vector3(start.x, y, start.z);
  tween->to = Vector3(0.0f, y, 0.0f);
  tween->ResetToBeginning();
  tween->PlayForward();
}

void PanelSceneKitchen::ButtonLeft() {
  AudioManager::PlayButtonClick();
  --current_tag;
  // With an empty list this gives -1, which ChangeFoodData brings back to 0.
  if (current_tag < 0) current_tag = static_cast<int>(food_value.size()) - 1;
  ChangeFoodData(1);
}

void PanelSceneKitchen::ButtonRight() {
  AudioManager::PlayButtonClick();
  ++current_tag;
  // With three foods, index 2 goes to 3 and wraps to 0.
  if (current_tag > static_cast<int>(food_value.size()) - 1) current_tag = 0;
  ChangeFoodData(2);
}

void PanelSceneKitchen::ChangePanelStatus() {
  AudioManager::PlayButtonClick();
  const bool open = !panel_food_visible;
  SetActive(panel_food, open);
  const std::size_t picture = open ? 1 : 0;
  if (UISprite* s = ui_sprite.get(); s && picture < sprite.size()) s->SetSpriteName(sprite[picture]);
  panel_food_visible = open;
  ChangePanel();
}

void PanelSceneKitchen::ChangePanel() {
  if (UIToggle* toggle = toggle_panel.get()) toggle->SetValue(panel_food_visible);
}

void PanelSceneKitchen::OPenPanelFoodShop() {
  AudioManager::PlayButtonClick();
  UIPanelfoodshop::Show();
}

void PanelSceneKitchen::ButtonEatFood(GameObject* slot) {
  if (is_eat_food) return;
  AudioManager::PlayButtonClick();
  UIpanelAlerm::SetEatIsHide(true);
  Food* food = slot ? slot->GetComponent<Food>() : nullptr;
  UISprite* picture = food ? food->sprites.get() : nullptr;
  // This test comes before the lock is set, so a tap on an empty slot does not block the next one.
  if (food_value.empty() || !picture || !picture->gameObject()->activeSelf()) return;
  is_eat_food = true;
  food->EatFood();
  // Runs after EatFood, so the special change comes on top of the food's table value.
  DealWithSpecialFood(food->current_sprite_name);
  CreateFoodSprites(food);
}

void PanelSceneKitchen::DealWithSpecialFood(const std::string& spriteName) {
  PetStatusController* pets = PetStatusController::GetSingleton();
  if (spriteName.find("food_1_1") != std::string::npos) {
    if (pets) pets->ChangeCurrentPetDataEat(-100.0f);
    PlayEffect();
  } else if (spriteName.find("food_1_2") != std::string::npos) {
    if (pets) {
      pets->ChangeCurrentPetDataDefult(100.0f);
      pets->ChangeCurrentPetDataEat(100.0f);
      pets->ChangeCurrentPetDataSleep(100.0f);
      pets->ChangeCurrentPetDataHappy(100.0f);
    }
    PlayEffect();
  }
}

void PanelSceneKitchen::PlayEffect() {
  ParticleSystem* effect = _effect_tohanguary.get();
  if (!effect) return;
  effect->gameObject()->SetActive(true);
  effect->Play();
}

void PanelSceneKitchen::CreateFoodSprites(Food* food) {
  UISprite* picture = food->sprites.get();
  // Kept in a member because MoveEnd runs later, and needs the name even when there is no flying
  // sprite to read it from.
  flying_sprite_ = picture ? picture->spriteName() : food->current_sprite_name;
  UISprite* flying = snap_Food.get();
  auto* tween = flying ? flying->GetComponent<UITweenPosition>() : nullptr;
  if (!tween || !sprite_end) {
    // Nothing can fly: the food arrives at once, so the kitchen never stays locked.
    MoveEnd();
    return;
  }
  flying->gameObject()->SetActive(true);
  flying->SetSpriteName(flying_sprite_);
  flying->MakePixelPerfect();
  // Start and end are both local positions, so the slot, the flying sprite and sprite_end must
  // share one parent space. A slot at y -200 starts the flight at -25.
  snap_position = food->transform()->localPosition() + Vector3(0.0f, kFlightRise, 0.0f);
  tween->SetEnabled(true);
  tween->from = snap_position;
  tween->to = LocalPosition(sprite_end);
  tween->ResetToBeginning();
  tween->PlayForward();
}

void PanelSceneKitchen::MoveEnd() {
  food_is_movedown = true;
  std::string name = flying_sprite_;
  if (UISprite* flying = snap_Food.get()) {
    name = flying->spriteName();
    flying->gameObject()->SetActive(false);
  }
  if (GameObject* morsel = obj_food.get()) {
    morsel->SetActive(true);
    Renderer* renderer = morsel->GetComponent<Renderer>();
    std::shared_ptr<Material> material = renderer ? renderer->material() : nullptr;
    // The sprite's name is also the texture's name, so each food needs both under the same name.
    if (material) material->SetMainTexture(Resources::LoadTexture(name));
  }
  CheckPetEat();
}

void PanelSceneKitchen::CheckPetEat() {
  // MoveEnd raises this flag and it is used up here, so a call without a landed food starts no
  // second meal.
  if (!food_is_movedown) return;
  food_is_movedown = false;
  if (PetStatusController* pets = PetStatusController::GetSingleton()) pets->ChangePetToEat();
  AudioManager::PlayEatFood();
  StartCoroutine(EatEnd());
}

Routine PanelSceneKitchen::EatEnd() {
  co_await WaitForSeconds{kEatTime};
  SetActive(obj_food, false);
  // Refreshes from the store once the meal is over. If the centre food has left the list, the one
  // that takes its place slides in from the right.
  ChangeFoodData(2);
  // Cleared last, so a new feeding starts from refreshed slots.
  is_eat_food = false;
}
