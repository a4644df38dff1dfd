/*
 * Both scene roots share one template, which sets is_on only after a root was switched; without
 * one the flag keeps its value.
 */
#include "engine/core/game_object.h"
#include "home/obj_pet.h"
#include "home/obj_scene.h"

namespace {

template <class Switch> void SetShown(bool on) {
  Switch* s = Switch::instance->get();
  GameObject* root = s ? s->_game_obj.get() : nullptr;
  if (!root) return;
  root->SetActive(on);
  Switch::is_on = on;
}

}  // namespace

void ObjPet::Show() { SetShown<ObjPet>(true); }
void ObjPet::Hide() { SetShown<ObjPet>(false); }
void ObjScene::Show() { SetShown<ObjScene>(true); }
void ObjScene::Hide() { SetShown<ObjScene>(false); }
