#include "content/audio/home_sounds.h"
#include "content/prefabs/prefabs.h"
#include "content/prefabs/screen_widgets.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/widgets/ui_button.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_sprite.h"
#include "screens/ads_vedio.h"

#include <memory>
#include <string>

namespace {

// A card's turn-over: one short state that plays once from the start each time the card's animator is enabled.
std::shared_ptr<AnimatorController> CardTurnOver() {
  static const std::shared_ptr<AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "card_turn_over";
    c->states = {{"TurnOver", 0.4f, false}};
    c->defaultState = "TurnOver";
    return c;
  }();
  return controller;
}

// The gift: "AdsVedio" (always active) with the offer "panel1" (watch and close buttons) and the card panel
// "panel2": the hint "label_obj", the cards "1" to "4" (each an animator and a face "Face" holding its label
// "Amount"), and the pick's sparkle. Both panels start hidden.
GameObject* BuildAdsVedio() {
  GameObject* go = MakeScreenRoot("AdsVedio");
  auto* gift = go->AddComponent<AdsVedio>();

  Transform* offer = MakeWidgetNode("panel1", go->transform())->transform();
  gift->panel1 = offer->gameObject();
  MakeWidgetSprite("panel_bg", offer, 0.0f, 0.0f, 480, 800, "panel_dim", 0)->SetAlpha(0.7f);
  MakeWidgetSprite("frame", offer, 0.0f, 40.0f, 400, 320, "panel_gift", 1);
  MakeWidgetLabel("text", offer, 0.0f, 110.0f, 340, 80, "Watch a video for a gift of coins");
  MakeWidgetButton("ShowRewardedAd", offer, -90.0f, -40.0f, 160, 60, "button_watch")
      ->AddOnClick(gift, &AdsVedio::ShowRewardedAd);
  MakeWidgetButton("Close1", offer, 90.0f, -40.0f, 160, 60, "button_close")->AddOnClick(gift, &AdsVedio::Close1);
  offer->gameObject()->SetActive(false);

  Transform* cards = MakeWidgetNode("panel2", go->transform())->transform();
  gift->panel2 = cards->gameObject();
  MakeWidgetSprite("panel_bg", cards, 0.0f, 0.0f, 480, 800, "panel_dim", 0)->SetAlpha(0.7f);
  gift->label_obj = MakeWidgetLabel("label_obj", cards, 0.0f, 220.0f, 340, 44, "Pick a card")->gameObject();
  for (int i = 0; i < 4; ++i) {
    const float x = -165.0f + 110.0f * static_cast<float>(i);
    UIButton* card = MakeWidgetButton(std::to_string(i + 1), cards, x, 40.0f, 100, 140, "card_back");
    card->AddOnClick(gift, &AdsVedio::SelectGift);
    card->gameObject()->AddComponent<Animator>()->SetRuntimeAnimatorController(CardTurnOver());
    Transform* face = MakeWidgetSprite("Face", card->transform(), 0.0f, 0.0f, 100, 140, "card_face", 4)->transform();
    gift->selectlabel[static_cast<std::size_t>(i)] = MakeWidgetLabel("Amount", face, 0.0f, 0.0f, 90, 40, "", 5);
    gift->selectbutton[static_cast<std::size_t>(i)] = card->gameObject();
    face->gameObject()->SetActive(false);
  }
  gift->_sellect_effect = MakeWidgetNode("_sellect_effect", cards, 0.0f, 40.0f)->AddComponent<ParticleSystem>();
  gift->_sellect_audio = GetHomeSounds().giftPick;
  cards->gameObject()->SetActive(false);
  return go;
}

}  // namespace

void RegisterAdsVedioPrefab() { Prefab::Register("AdsVedio", BuildAdsVedio); }
