/*
 * Checks how a cat's needs and flags are loaded, changed and stored, and what a rise pays in
 * experience. SetUp registers the level table before it creates the progress object, and cats come
 * after both, because each takes its figures from the one before. A cat loads its stored values as
 * it wakes, so its name must be set inside the build block. Most changes are then followed through
 * the cat's field, its stored key and the experience total. The payment is the rise left after
 * clamping, as a share of 100, times the figure for the current level.
 */
#include "content/prefabs/prefabs.h"
#include "core/game_data.h"
#include "core/pet_data.h"
#include "core/scene_status_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "tests/core/pet_scene.h"
#include "tests/support/headless_test.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using GameDataSpace::GameData;

// Level 1 pays 50 for a whole need, level 2 pays 80; level 1 completes at 1000 so no level-up interferes.
constexpr const char* kLevels = "MaxExp,Exp,reward\n0,0,0\n1000,50,40\n1500,80,55\n2000,90,66\n";

class PetDataTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterPrefabs();
    Resources::Register("table_level_exp", kLevels);
    MakeProgress();
  }

  // The game's cat as a scene places it: named before it wakes, its face recording.
  PetData* MakeCat(const std::string& name, RecordingFace** face = nullptr) {
    world().BeginBuild();
    GameObject* cat = Instantiate(Prefab("Cat"));
    PetData* pet = NameCat(cat, name);
    // The first face is shown while the cat wakes, so a recorder added after EndBuild would miss
    // it.
    RecordingFace* f = RecordFace(cat);
    if (face) *face = f;
    world().EndBuild();
    return pet;
  }

  // Both components sit on one object, so destroying the object of data also ends progress. A test
  // that does so must call this again before using either.
  void MakeProgress() {
    GameObject* go = Instantiate(Prefab("GameData"));
    data = go->GetComponent<GameData>();
    progress = go->GetComponent<SceneStatusController>();
  }

  GameData* data = nullptr;
  SceneStatusController* progress = nullptr;
};

TEST_F(PetDataTest, InitDataOnAnEmptyStoreWritesEveryKeyWithItsDefault) {
  RecordingFace* face = nullptr;
  PetData* first = MakeCat("CatAA", &face);
  PetData* other = MakeCat("CatCB");
  for (const char* suffix : {"DataDefult", "DataEat", "DataSleep", "DataHappy", "PetIsSleep", "PetIsBuy"}) {
    EXPECT_TRUE(PlayerPrefs::HasKey(std::string("CatAA") + suffix)) << suffix;
    EXPECT_TRUE(PlayerPrefs::HasKey(std::string("CatCB") + suffix)) << suffix;
  }
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetFloat("CatCBDataEat", -1.0f), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("CatCBPetIsSleep", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("CatAAPetIsBuy", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("CatCBPetIsBuy", -1), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("CatAASceneTag"));  // nothing sets it
  EXPECT_TRUE(first->pet_is_buy);
  EXPECT_FALSE(other->pet_is_buy);
  EXPECT_EQ(first->PetTag, 0);
  // The expected tags fit three cats to a letter: CatCB is 2 * 3 + 1 = 7, and in the same way
  // CatAC below is 2 and CatGC is 20.
  EXPECT_EQ(other->PetTag, 7);
  // The Exp column of the table, indexed by level: index 1 holds the 50 of level 1.
  EXPECT_EQ(first->Status_Exp, (std::vector<float>{0, 50, 80, 90}));
  EXPECT_EQ(face->faces, std::vector<int>{0});  // the awake face at load
}

TEST_F(PetDataTest, InitDataLoadsTheStoredValues) {
  // Four different values, so that two keys mixed up on loading would show.
  PlayerPrefs::SetFloat("CatBADataDefult", 11.0f);
  PlayerPrefs::SetFloat("CatBADataEat", 22.0f);
  PlayerPrefs::SetFloat("CatBADataSleep", 33.0f);
  PlayerPrefs::SetFloat("CatBADataHappy", 44.0f);
  PlayerPrefs::SetInt("CatBAPetIsSleep", 1);
  PlayerPrefs::SetInt("CatBAPetIsBuy", 1);
  RecordingFace* face = nullptr;
  PetData* pet = MakeCat("CatBA", &face);
  EXPECT_EQ(pet->GetPetDataDefault(), 11.0f);
  EXPECT_EQ(pet->GetPetDataEat(), 22.0f);
  EXPECT_EQ(pet->GetPetDataSleep(), 33.0f);
  EXPECT_EQ(pet->GetPetDataHappy(), 44.0f);
  EXPECT_TRUE(pet->GetPetIsSleep());
  EXPECT_TRUE(pet->GetPetIsBuy());
  EXPECT_EQ(face->faces, std::vector<int>{1});
  EXPECT_EQ(data->GetCurrentExp(), 0.0f);  // loading pays nothing
}

enum class Need { Default, Eat, Sleep, Happy };

struct NeedCase {
  const char* what;
  Need need;
  float start;
  float change;
  float after;
  float paid;  // experience at level 1 (50 for a whole need)
};

// Returns a reference, so a test can set a starting value past the change methods, which would
// store it and pay for it.
float& Field(PetData& p, Need n) {
  switch (n) {
    case Need::Default: return p.pet_data_default;
    case Need::Eat: return p.pet_data_eat;
    case Need::Sleep: return p.pet_data_sleep;
    case Need::Happy: return p.pet_data_happy;
  }
  return p.pet_data_default;
}

void Change(PetData& p, Need n, float amount) {
  switch (n) {
    case Need::Default: return p.ChangeDataDefault(amount);
    case Need::Eat: return p.ChangeDataEat(amount);
    case Need::Sleep: return p.ChangeDataSleep(amount);
    case Need::Happy: return p.ChangeDataHappy(amount);
  }
}

// The keys are those of CatAB, so a test that uses them must give its cat that name.
const char* Key(Need n) {
  switch (n) {
    case Need::Default: return "CatABDataDefult";
    case Need::Eat: return "CatABDataEat";
    case Need::Sleep: return "CatABDataSleep";
    case Need::Happy: return "CatABDataHappy";
  }
  return "";
}

TEST_F(PetDataTest, ANeedChangeIsClampedStoredAndItsRisePaid) {
  // The payment follows the rise that is left after clamping: 98 + 5 stops at 100, a rise of 2,
  // and 2 / 100 * 50 = 1. An endless rise from 20 counts as 80 and pays 40. A fall pays nothing
  // and costs no experience.
  const std::vector<NeedCase> cases = {
      {"98 + 5 pays for 2", Need::Eat, 98, 5, 100, 1},
      {"3 - 10 stops at 0 and pays nothing", Need::Default, 3, -10, 0, 0},
      {"a full need pays nothing", Need::Sleep, 100, 100, 100, 0},
      {"a change by 0 re-stores", Need::Happy, 40.5f, 0, 40.5f, 0},
      {"a plain rise", Need::Happy, 10, 30, 40, 15},
      {"a whole need", Need::Default, 0, 100, 100, 50},
      {"a fall within range", Need::Sleep, 60, -25, 35, 0},
      {"an endless rise stops at 100", Need::Eat, 20, INFINITY, 100, 40},
      {"not a number changes nothing", Need::Eat, 20, NAN, 20, 0},
  };
  PetData* pet = MakeCat("CatAB");
  for (const NeedCase& c : cases) {
    Field(*pet, c.need) = c.start;
    // With the key deleted and the experience at 0, whatever is read back below comes from this
    // one change.
    PlayerPrefs::DeleteKey(Key(c.need));
    data->SetCurrentExp(0.0f);
    Change(*pet, c.need, c.change);
    EXPECT_EQ(Field(*pet, c.need), c.after) << c.what;
    // This holds for the NaN row as well: the unchanged 20 has to be written again.
    EXPECT_EQ(PlayerPrefs::GetFloat(Key(c.need), -1.0f), c.after) << c.what;
    EXPECT_FLOAT_EQ(data->GetCurrentExp(), c.paid) << c.what;
  }
}

// A damaged store: each stored need is read into 0..100 at load, and neither the load nor the
// first decay after it pays for the correction.
TEST_F(PetDataTest, AStoredNeedOutOfRangeLoadsIntoRangeAndPaysNothing) {
  // Finite values move to the nearer end of the range, but NaN and both infinities load as 0. A
  // stored infinity therefore gives 0, whereas an infinite rise gives 100.
  const struct {
    float stored;
    float loaded;
  } cases[] = {
      {-50.0f, 0.0f}, {150.0f, 100.0f}, {-1e30f, 0.0f}, {1e30f, 100.0f}, {-0.5f, 0.0f}, {100.5f, 100.0f},
      {NAN, 0.0f},    {INFINITY, 0.0f}, {-INFINITY, 0.0f}, {0.0f, 0.0f}, {100.0f, 100.0f}, {42.5f, 42.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    for (Need n : {Need::Default, Need::Eat, Need::Sleep, Need::Happy}) PlayerPrefs::SetFloat(Key(n), c.stored);
    data->SetCurrentExp(0.0f);
    PetData* pet = MakeCat("CatAB");
    for (Need n : {Need::Default, Need::Eat, Need::Sleep, Need::Happy}) {
      EXPECT_EQ(Field(*pet, n), c.loaded);
      EXPECT_EQ(PlayerPrefs::GetFloat(Key(n), -1.0f), c.loaded) << "the store holds the value read";
      // Had the load kept -50, this step would clamp it to 0, which would look like a rise of 50
      // and be paid. The experience check after the loop would catch that.
      Change(*pet, n, -1.0f);  // a decay step
    }
    EXPECT_EQ(data->GetCurrentExp(), 0.0f);
    EXPECT_EQ(data->GetCurrentLevel(), 1);
    // Removed before the next row makes another cat with the same name and keys.
    Object::DestroyImmediate(pet->gameObject());
  }
}

TEST_F(PetDataTest, TheRiseIsPaidAtTheCurrentLevel) {
  PetData* pet = MakeCat("CatAB");
  data->SetCurrentLevel(2);
  pet->ChangeDataEat(50.0f);
  EXPECT_FLOAT_EQ(data->GetCurrentExp(), 40.0f);  // half of 80
}

TEST_F(PetDataTest, ALevelWithoutAnExperienceEntryPaysNothing) {
  PetData* pet = MakeCat("CatAB");
  // The table ends at level 3, so level 9 has no figure to pay by; the need must rise all the
  // same.
  data->SetCurrentLevel(9);
  pet->ChangeDataEat(50.0f);
  EXPECT_EQ(pet->pet_data_eat, 50.0f);
  EXPECT_EQ(data->GetCurrentExp(), 0.0f);
}

TEST_F(PetDataTest, WithoutTheProgressControllerANeedStillChanges) {
  PetData* pet = MakeCat("CatAB");
  // Destroyed after the cat has loaded, so the cat has to notice the loss at the moment of the
  // change. The data pointer must not be used afterwards.
  Object::DestroyImmediate(data->gameObject());
  pet->ChangeDataHappy(30.0f);
  EXPECT_EQ(pet->pet_data_happy, 30.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("CatABDataHappy"), 30.0f);
}

TEST_F(PetDataTest, APaidRiseCanRaiseTheLevel) {
  // Level 1 now completes at 40. The old progress object and the static state go before
  // MakeProgress runs, so that the new object starts afresh with this table.
  Resources::Register("table_level_exp", "MaxExp,Exp,reward\n0,0,0\n40,50,40\n1500,80,55\n2000,90,66\n");
  Object::DestroyImmediate(data->gameObject());
  StaticRegistry::ResetAll();
  MakeProgress();
  PetData* pet = MakeCat("CatAB");
  pet->ChangeDataSleep(100.0f);  // pays 50 of the 40 needed
  EXPECT_EQ(data->GetCurrentLevel(), 2);
  // Of the 50 paid, 40 complete level 1 and the remaining 10 carry over into level 2.
  EXPECT_FLOAT_EQ(data->GetCurrentExp(), 10.0f);
  EXPECT_EQ(data->GetCurrentCoin(), 240);
}

TEST_F(PetDataTest, SetPetSleepSetsTheFaceAndTheKey) {
  RecordingFace* face = nullptr;
  PetData* pet = MakeCat("CatAB", &face);
  // Waking has already recorded one face, which would otherwise come before the two expected here.
  face->faces.clear();
  pet->SetPetSleep(true);
  EXPECT_EQ(PlayerPrefs::GetInt("CatABPetIsSleep"), 1);
  pet->SetPetSleep(false);
  EXPECT_EQ(PlayerPrefs::GetInt("CatABPetIsSleep", -1), 0);
  EXPECT_EQ(face->faces, (std::vector<int>{1, 0}));
  EXPECT_FALSE(pet->GetPetIsSleep());
}

TEST_F(PetDataTest, ACatWithoutAFaceStillStoresItsSleep) {
  world().BeginBuild();
  // Built by hand instead of from the prefab, so the object carries PetData and no face.
  PetData* pet = GameObject::Create("CatAC")->AddComponent<PetData>();
  pet->PetName = "CatAC";
  world().EndBuild();
  pet->SetPetSleep(true);
  EXPECT_EQ(PlayerPrefs::GetInt("CatACPetIsSleep"), 1);
  EXPECT_EQ(pet->PetTag, 2);
}

TEST_F(PetDataTest, TheKeysFollowThePetNameAndTheTagFollowsTheObjectName) {
  world().BeginBuild();
  PetData* pet = GameObject::Create("CatGC")->AddComponent<PetData>();
  // Differs from the object's name on purpose, so the checks can tell which of the two names each
  // result comes from: the tag is CatGC's 20, while the keys begin with CatAB.
  pet->PetName = "CatAB";
  world().EndBuild();
  pet->SetPetIsBuy(true);
  pet->SetPetSceneTag(4);
  EXPECT_EQ(pet->PetTag, 20);
  EXPECT_EQ(PlayerPrefs::GetInt("CatABPetIsBuy"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("CatABSceneTag"), 4);
  EXPECT_FALSE(PlayerPrefs::HasKey("CatGCPetIsBuy"));
  EXPECT_EQ(pet->GetPetSceneTag(), 4);
}

}  // namespace
