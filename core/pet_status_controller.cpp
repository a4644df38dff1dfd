/*
 * Keeps one cat or none selected and switches tap colliders, prop colliders and cameras between
 * two matching set-ups. A tap becomes a cat through a raycast; SetCurrentPetData enters the
 * selected set-up and CleanCurrentPetData leaves it. GamedataValue holds the selection flag, id
 * and state outside this component, and InitPetVisible rebuilds the scene from them. Needs change
 * along two paths: ChangeSelectedNeed alters the selected cat and redraws its bar, while
 * ForEachOwned serves the minute tick and the charge for time away. Awake must set the singleton
 * before Start runs, because the cameras are switched through it.
 */
#include "core/pet_status_controller.h"

#include "core/game_save_manager.h"
#include "core/gamedata_value.h"
#include "core/pet_data.h"
#include "core/pet_state.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/device_clock.h"
#include "home/canmove_obj_control.h"
#include "home/cat5_ai.h"
#include "screens/ui_controller.h"
#include "screens/ui_hud.h"
#include "screens/ui_panel_pet_state.h"

#include <charconv>

namespace {

constexpr float kTapSlop = 10.0f;  // pixels a tap may travel and still select

// Null stands for no cat, so callers can pass the current handle's pointer unchecked and test only
// the result.
PetState* StateOf(PetData* cat) { return cat ? cat->GetComponent<PetState>() : nullptr; }

}  // namespace

// The string is the lookup key and is independent of the C++ name: renaming a method leaves its
// key as it was until the string is changed too.
void PetStatusController::RegisterMethods(MethodTable& t) {
  t.Add("ChangeToNullState", &PetStatusController::ChangeToNullState);
  t.Add("ChangeToDefaultState", &PetStatusController::ChangeToDefaultState);
  t.Add("ChangePetToEat", &PetStatusController::ChangePetToEat);
  t.Add("GatherAllPet", &PetStatusController::GatherAllPet);
  t.Add("ChangeAllData", &PetStatusController::ChangeAllData);
  t.Add("InitAllData", &PetStatusController::InitAllData);
  t.Add("ChangeCurrentPetData", &PetStatusController::ChangeCurrentPetData);
}

void PetStatusController::Awake() {
  s_singleton = Handle<PetStatusController>(this);
  SetEnabled(true);
  if (GameObject* pad = _Joypad.get()) pad->SetActive(false);
}

void PetStatusController::Start() {
  // The scene starts in the set-up for no selection: cats can be tapped, props cannot, and the
  // ground camera is on. CleanCurrentPetData restores the same combination.
  StartCoroutine(DecayRoutine());
  ChangePetBoxVisible(true);
  if (PetStatusController* s = s_singleton->get()) s->ChangeCamera(true);
  if (CanmoveObjCOntrol* props = CanmoveObjCOntrol::instance->get()) props->ChangeObjectBoxVisible(false);
}

// ---- Selection ----

void PetStatusController::SetCurrentPetData(PetData* cat) {
  GamedataValue::Current_Pet_Is_True = true;
  // The id is the tag derived from the object's name, and InitPetVisible later uses it as an index
  // into _allpetdata. The order of that list therefore has to match the tags.
  GamedataValue::Current_Pet_Id = cat ? GamedataValue::GetPetTag(cat->gameObject()->name()) : 0;
  // The old cat goes to None while the handle still points at it. Selecting the same cat again
  // therefore takes it through None and back to DEFAULT.
  if (PetState* previous = StateOf(_current_petdata.get())) previous->ChangePetState(PetState::EnumStatus::None);
  _current_petdata = Handle<PetData>(cat);
  if (cat) {
    // A zero amount is used to redraw the bars. These calls read _current_petdata, so they must
    // come after the handle is replaced.
    ChangeCurrentPetDataDefult(0);
    ChangeCurrentPetDataEat(0);
    ChangeCurrentPetDataHappy(0);
    ChangeCurrentPetDataSleep(0);
    UIPanelpetState::Show();
    if (PetState* state = StateOf(cat)) state->ChangePetState(PetState::EnumStatus::DEFAULT);
  }
  // With a selection the roles swap: the cats' capsules stop taking taps and the props' boxes
  // start to.
  ChangePetBoxVisible(false);
  if (CanmoveObjCOntrol* props = CanmoveObjCOntrol::instance->get()) props->ChangeObjectBoxVisible(true);
  if (PetStatusController* s = s_singleton->get()) s->ChangeCamera(false);
}

void PetStatusController::CleanCurrentPetData() {
  if (PetData* cat = _current_petdata.get()) {
    if (PetState* state = StateOf(cat)) state->ChangePetState(PetState::EnumStatus::None);
    _current_petdata.reset();
  }
  // Only the flag is cleared. Current_Pet_Id keeps its last value, so the flag has to be tested
  // before the id is used, as InitPetVisible does.
  GamedataValue::Current_Pet_Is_True = false;
  UIPanelpetState::Hide();
  UIHUD::Show();
  ChangePetBoxVisible(true);
  if (PetStatusController* s = s_singleton->get()) s->ChangeCamera(true);
  if (CanmoveObjCOntrol* props = CanmoveObjCOntrol::instance->get()) props->ChangeObjectBoxVisible(false);
}

void PetStatusController::ChangePetState(PetState::EnumStatus state) {
  PetData* cat = _current_petdata.get();
  if (!cat) return;
  // The state is stored so that InitPetVisible can apply it again in an indoor or outdoor scene.
  // With no cat selected the method has already returned, leaving both the stored state and the
  // joypad unchanged.
  GamedataValue::CurrentPetSate = state;
  if (PetState* s = StateOf(cat)) s->ChangePetState(state);
  if (GameObject* pad = _Joypad.get()) pad->SetActive(state == PetState::EnumStatus::HAPPY);
}

GameObject* PetStatusController::GetCurrentPet() const {
  PetData* cat = _current_petdata.get();
  return cat ? cat->gameObject() : nullptr;
}

GLAniController* PetStatusController::GetCurrentAnimation() const {
  PetState* state = StateOf(_current_petdata.get());
  return state ? state->GetAniamtion() : nullptr;
}

void PetStatusController::ChangePetToEat() {
  if (PetState* state = StateOf(_current_petdata.get())) state->ChangeToPetEat();
}

void PetStatusController::ChangeSleepStatus() {
  PetData* cat = _current_petdata.get();
  if (!cat) return;
  PetState* state = StateOf(cat);
  // The flag is changed before the cat's state, so ChangeToAwake and ChangeToSleep run with the
  // new value already set. A cat without a PetState still has its flag and button switched.
  if (cat->GetPetIsSleep()) {
    ChangeSleepStatus(false);
    if (state) state->ChangeToAwake();
  } else {
    ChangeSleepStatus(true);
    if (state) state->ChangeToSleep();
  }
}

void PetStatusController::ChangeSleepStatus(bool asleep) {
  PetData* cat = _current_petdata.get();
  if (!cat) return;
  cat->SetPetSleep(asleep);
  // The button takes what the cat reports after the call rather than the argument, so it follows
  // the stored value.
  if (UIPanelpetState* panel = UIPanelpetState::instance->get()) panel->ChangeSleepButtonStatus(cat->GetPetIsSleep());
}

// ---- Tap selection ----

void PetStatusController::Update() {
  if (Input::touchCount() < 1 || UIController::IsMouseOverUI()) return;
  PetStatusController* s = s_singleton->get();
  // While a cat is selected, taps select nothing; CleanCurrentPetData has to run before another
  // cat can be picked this way.
  if (s && s->GetCurrentPet()) return;
  const Touch t = Input::GetTouch(0);
  const Vector3 p(t.position.x, t.position.y, 0.0f);
  if (t.phase == TouchPhase::Began) TouchBegin(p);
  else if (t.phase == TouchPhase::Ended) TouchEnd(p);
}

void PetStatusController::TouchBegin(const Vector3& position) { _begin_point = position; }

void PetStatusController::TouchEnd(const Vector3& position) {
  // The distance is measured straight from start to end, and the limit itself still counts as a
  // tap: 6 pixels across and 8 down make exactly 10 and select, while 8 and 8 make about 11.3 and
  // do not.
  if ((position - _begin_point).magnitude() > kTapSlop) return;
  Camera* cam = Camera::main();
  if (!cam) return;
  RaycastHit hit;
  if (!Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit)) return;
  GameObject* hitObject = hit.gameObject();
  if (!hitObject) return;
  PetData* match = nullptr;
  // The hit object is matched by name against each cat's P_Cat object, so those names must differ
  // between cats and from other objects a ray can hit.
  for (const auto& h : _allpetdata) {
    PetData* cat = h.get();
    if (!cat) continue;
    Cat5_AI* ai = cat->GetComponent<Cat5_AI>();
    GameObject* target = ai ? ai->P_Cat.get() : nullptr;
    if (target && target->name() == hitObject->name()) match = cat;  // the last match wins
  }
  if (match) SetCurrentPetData(match);
}

// ---- Scene set-up ----

void PetStatusController::InitPetVisible() {
  using S = PetState::EnumStatus;
  const int selected = GamedataValue::Current_Pet_Id;
  // With nothing selected, the scene name plays no part: each owned cat is shown in state None and
  // the others are hidden.
  if (!GamedataValue::Current_Pet_Is_True) {
    for (const auto& h : _allpetdata) {
      PetData* cat = h.get();
      if (!cat) continue;
      const bool owned = GameSaveManager::getPetIsBuy(cat->PetName);
      cat->gameObject()->SetActive(owned);
      if (owned) {
        if (PetState* state = StateOf(cat)) state->ChangePetState(S::None);
      }
    }
    return;
  }
  // The id comes from outside this list, so it is checked before indexing. With three entries, ids
  // 0 to 2 are accepted and 3 gives no chosen cat.
  const bool inRange = selected >= 0 && selected < static_cast<int>(_allpetdata.size());
  PetData* chosen = inRange ? _allpetdata[static_cast<std::size_t>(selected)].get() : nullptr;
  const std::string scene = SceneManager::GetActiveScene().name;
  if (scene == GamedataValue::Scene_Name_Indoor || scene == GamedataValue::Scene_Name_Outoor) {
    for (std::size_t i = 0; i < _allpetdata.size(); ++i) {
      PetData* cat = _allpetdata[i].get();
      if (!cat) continue;
      const bool owned = GameSaveManager::getPetIsBuy(cat->PetName);
      cat->gameObject()->SetActive(owned);
      // The selected cat is left out here because SetCurrentPetData and the stored state set it up
      // after the loop.
      if (owned && static_cast<int>(i) != selected) {
        if (PetState* state = StateOf(cat)) state->ChangePetState(S::None);
      }
    }
    if (!chosen) return;
    SetCurrentPetData(chosen);
    // SetCurrentPetData puts the cat in DEFAULT, so the stored state must be applied after it.
    // That selection calls the cat's PetState directly and does not pass through this class's
    // ChangePetState, which writes the stored value.
    ChangePetState(GamedataValue::CurrentPetSate);
  } else if (scene == GamedataValue::Scene_Name_BedRoom || scene == GamedataValue::Scene_Name_KitchenRoom) {
    // These two rooms show the selected cat alone, and only if it is owned. The room decides its
    // state, not the stored one.
    const S only = scene == GamedataValue::Scene_Name_BedRoom ? S::SLEEP : S::EAT;
    for (std::size_t i = 0; i < _allpetdata.size(); ++i) {
      PetData* cat = _allpetdata[i].get();
      if (!cat) continue;
      const bool shown = static_cast<int>(i) == selected && GameSaveManager::getPetIsBuy(cat->PetName);
      cat->gameObject()->SetActive(shown);
      if (shown) {
        SetCurrentPetData(cat);
        // This calls the cat's own state. Going through this class's ChangePetState would store
        // SLEEP or EAT as the state to restore and would also set the joypad.
        if (PetState* state = StateOf(cat)) state->ChangePetState(only);
      }
    }
  }
}

void PetStatusController::GatherAllPet() {
  // Cats are called together only while none is selected; hidden, unowned and sleeping ones stay
  // where they are.
  if (_current_petdata.get()) return;
  for (const auto& h : _allpetdata) {
    PetData* cat = h.get();
    if (!cat || !GameSaveManager::getPetIsBuy(cat->PetName)) continue;
    if (!cat->gameObject()->activeSelf() || cat->GetPetIsSleep()) continue;
    if (Cat5_AI* ai = cat->GetComponent<Cat5_AI>()) ai->MoveToOutDoorPosition();
  }
}

void PetStatusController::ChangePetBoxVisible(bool on) {
  for (const auto& h : _allpetdata) {
    PetData* cat = h.get();
    // A hidden cat is skipped and keeps its capsule as it was, so the setting does not reach a cat
    // that is activated later.
    if (!cat || !cat->gameObject()->activeSelf()) continue;
    if (auto* box = cat->gameObject()->GetComponentInChildren<CapsuleCollider>(true)) box->SetEnabled(on);
  }
}

// Exactly one of the two camera objects is meant to be active, so they take opposite values from
// the one argument.
void PetStatusController::ChangeCamera(bool ground) {
  if (GameObject* role = _camera_Role.get()) role->SetActive(!ground);
  if (GameObject* free = _camera_Ground.get()) free->SetActive(ground);
}

// ---- Need changes ----

// A change of one need of the selected cat, then its bar on the needs panel.
void PetStatusController::ChangeSelectedNeed(void (PetData::*change)(float), float PetData::*need,
                                            void (UIPanelpetState::*bar)(float, bool), float amount) {
  // The member pointers let one body serve all four needs. The field is read after the change, so
  // the bar shows the resulting value and not the amount. Without a panel the need still changes.
  PetData* cat = _current_petdata.get();
  if (!cat) return;
  (cat->*change)(amount);
  if (UIPanelpetState* panel = UIPanelpetState::instance->get()) (panel->*bar)(cat->*need, false);
}

void PetStatusController::ChangeCurrentPetDataDefult(float amount) {
  ChangeSelectedNeed(&PetData::ChangeDataDefault, &PetData::pet_data_default, &UIPanelpetState::ChangeLabeldefault,
                     amount);
}
void PetStatusController::ChangeCurrentPetDataEat(float amount) {
  ChangeSelectedNeed(&PetData::ChangeDataEat, &PetData::pet_data_eat, &UIPanelpetState::ChangeLabelEat, amount);
}
void PetStatusController::ChangeCurrentPetDataHappy(float amount) {
  ChangeSelectedNeed(&PetData::ChangeDataHappy, &PetData::pet_data_happy, &UIPanelpetState::ChangeLabelHappy, amount);
}
void PetStatusController::ChangeCurrentPetDataSleep(float amount) {
  ChangeSelectedNeed(&PetData::ChangeDataSleep, &PetData::pet_data_sleep, &UIPanelpetState::ChangeLabelSleep, amount);
}

// Redraws all four bars by changing each need by zero.
void PetStatusController::ChangeCurrentPetData() {
  ChangeCurrentPetDataDefult(0);
  ChangeCurrentPetDataEat(0);
  ChangeCurrentPetDataHappy(0);
  ChangeCurrentPetDataSleep(0);
}

// Ownership is taken from the cat's pet_is_buy field here, whereas InitPetVisible asks the save.
// The template can be defined in this source file because it is private and used only here.
template <class F>
void PetStatusController::ForEachOwned(F f) {
  for (const auto& h : _allpetdata) {
    if (PetData* cat = h.get(); cat && cat->pet_is_buy) f(*cat);
  }
}

void PetStatusController::ChangeAllPetData(int minutes) {
  ChangeAllPetDataDefault(minutes);
  ChangeAllPetDataEat(minutes);
  ChangeAllPetDataHappy(minutes);
  ChangeAllPetDataSleep(minutes);
}

// The sign is applied here, so a positive rate lowers the need: a rate of 0.5 over 10 minutes
// gives a change of -5. A rate left at its default of 0 means no decay.
void PetStatusController::ChangeAllPetDataDefault(int n) {
  ForEachOwned([&](PetData& c) { c.ChangeDataDefault(-(reduce_default_value * static_cast<float>(n))); });
}
void PetStatusController::ChangeAllPetDataEat(int n) {
  ForEachOwned([&](PetData& c) { c.ChangeDataEat(-(reduce_eat_value * static_cast<float>(n))); });
}
void PetStatusController::ChangeAllPetDataHappy(int n) {
  ForEachOwned([&](PetData& c) { c.ChangeDataHappy(-(reduce_happy_value * static_cast<float>(n))); });
}
void PetStatusController::ChangeAllPetDataSleep(int n) {
  ForEachOwned([&](PetData& c) {
    // The flag is read once for the whole span, so time away counts entirely as sleep or entirely
    // as waking, by the cat's present state. With add_sleep_value 2, three minutes asleep add 6.
    if (c.pet_is_sleep) c.ChangeDataSleep(add_sleep_value * static_cast<float>(n));
    else c.ChangeDataSleep(-(reduce_sleep_value * static_cast<float>(n)));
  });
}

// ---- Time away ----

namespace {

// The largest real value is 31 * 86400 + 86399 = 2764799, and this exclusive bound is one above
// it.
constexpr long long kStampValueEnd = 32LL * 86400;  // above day 31 at 23:59:59

// Decimal digits only: no sign, no spaces, nothing after them.
bool ParseWhole(std::string_view s, long long& out) {
  if (s.empty()) return false;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  // from_chars reports a number too large for long long as an error, so an overlong run of digits
  // is rejected rather than wrapped.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// The stamp is "month-value", value = day * 86400 + the seconds of that day; a third part after
// another "-" is ignored.
bool ParseStamp(std::string_view stamp, long long& month, long long& value) {
  const std::size_t dash = stamp.find('-');
  if (dash == std::string_view::npos) return false;
  std::string_view rest = stamp.substr(dash + 1);
  // With "5-867600-x" the month is 5 and the value 867600, which is day 10 at 01:00:00. Without a
  // second dash, find gives npos and the whole remainder is kept.
  rest = rest.substr(0, rest.find('-'));
  if (!ParseWhole(stamp.substr(0, dash), month) || !ParseWhole(rest, value)) return false;
  return month >= 1 && month <= 12 && value >= 0 && value < kStampValueEnd;
}

}  // namespace

int PetStatusController::getSurplusTimeCount() const {
  const DateTime now = DeviceClock::Now();
  long long month = 0, saved = 0;
  // A stamp that does not parse counts as no time away.
  if (!ParseStamp(GameSaveManager::getExitTime(), month, saved)) return 0;
  // Values start over with each month and cannot be subtracted across one, so a different month
  // counts as a flat 10000 minutes, a little under seven days.
  if (month != now.month) return 10000;
  // Whole minutes only: day 10 at 01:30:00 is 869400, and with 864000 saved the 5400 seconds give
  // 90. Less than a minute gives 0.
  const long long value = timeChangeToSecond(now.day, now.hour, now.minute, now.second);
  const long long minutes = (value - saved) / 60;
  // A clock set back would run the decay backwards: it charges nothing instead.
  return minutes < 0 ? 0 : static_cast<int>(minutes);
}

// Returns at once; the work happens in the routine half a second later. InitAllData makes the same
// charge immediately and without InitPetVisible. The saved time is only read here, so running both
// charges the same absence twice.
void PetStatusController::ChangeAllData() { StartCoroutine(RestoreRoutine()); }

Routine PetStatusController::DecayRoutine() {
  for (;;) {
    // The wait comes first, so the first minute's decay is charged a minute after Start, not at
    // once.
    co_await WaitForSeconds{60.0f};
    ChangeAllPetData(1);
  }
}

Routine PetStatusController::RestoreRoutine() {
  co_await WaitForSeconds{0.5f};
  InitPetVisible();
  // The charge covers owned cats whether or not InitPetVisible has just hidden them.
  ChangeAllPetData(getSurplusTimeCount());
}
