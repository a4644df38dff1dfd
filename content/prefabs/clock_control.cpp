/*
 * Builds the clock's root with its component and hands it three child objects to turn as hands.
 */
#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "home/clock_control.h"

namespace {

// The wall clock and its three hands, posed at twelve o'clock until the first reading.
GameObject* BuildClockControl() {
  GameObject* go = GameObject::Create("ClockControl");
  auto* clock = go->AddComponent<ClockControl>();
  // The two arrays run in step: index i picks both the field to fill and the name of the hand put
  // there.
  Handle<GameObject>* hands[] = {&clock->hour_obj, &clock->miute_obj, &clock->sceond_obj};
  const char* names[] = {"hour_obj", "miute_obj", "sceond_obj"};
  for (int i = 0; i < 3; ++i) {
    GameObject* hand = GameObject::Create(names[i]);
    hand->transform()->SetParent(go->transform(), false);
    hand->transform()->SetRotation(Quaternion::Euler(270.0f, -90.0f, -90.0f));
    *hands[i] = Handle<GameObject>(hand);
  }
  return go;
}

}  // namespace

void RegisterClockControlPrefab() { Prefab::Register("ClockControl", BuildClockControl); }
