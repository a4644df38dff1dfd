/*
 * Plays the outdoor scene through taps, moved colliders and direct calls, and reads the outcome
 * from one-shot sounds, saved coins, the cats' targets and objects' active state. SetUp writes the
 * cats into the save before it enters the scene, then keeps the sound source on which the call
 * tests count.
 */
#include "core/audio_manager.h"
#include "core/game_save_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "home/animals_collider.h"
#include "home/cat5_ai.h"
#include "home/outdoor_pet_status.h"
#include "tests/home/props_fixture.h"

#include <string>

namespace {

// "OutDoorScene" with its call object, pickups and frisbee holder.
class YardTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    // Three owned cats, the third asleep.
    GameSaveManager::SavePetIsBuy("CatAB", true);
    GameSaveManager::SavePetIsBuy("CatAC", true);
    GameSaveManager::SavePetIsSleep("CatAC", true);
    Enter("OutDoorScene");
    Advance(0.6f);
    effects_ = AudioManager::instance->get()->soundSource.get();
  }
  // The source counts its one-shots whatever the clip, so this equals the number of calls only
  // while nothing else has played; it reads 0 when another clip came last.
  int Calls() const { return effects_->lastOneShot() == "gather_call" ? effects_->oneShotCount() : 0; }
  // A collider named `name` moved into the pickup's volume at the cat's head height.
  GameObject* Enters(GameObject* pickup, const std::string& name) {
    GameObject* part = GameObject::Create(name);
    // The part starts three units away and spends a step there, so the move that follows is an
    // entry into the volume and not a creation inside it. The caller destroys the returned part.
    part->transform()->SetPosition(pickup->transform()->position() + Vector3(0.0f, 0.5f, 3.0f));
    part->AddComponent<SphereCollider>()->SetRadius(0.1f);
    Step();
    part->transform()->SetPosition(pickup->transform()->position() + Vector3(0.0f, 0.5f, 0.0f));
    Step();
    return part;
  }
  AudioSource* effects_ = nullptr;
};

TEST_F(YardTest, TheCallObjectPlaysItsCallOnEveryTapOnItButNotOverAWidget) {
  TapObject("GatherPet");
  EXPECT_EQ(Calls(), 1);
  pets()->SetCurrentPetData(Cat(0));  // with a cat selected the gathering does nothing; the call still plays
  Step();
  // Wherever the selected cat's camera looks, the call object stands in its view.
  Transform* lens = Camera::main()->transform();
  // Six units along the camera's forward axis lies in the middle of the view, so the tap's
  // projected point lands on the object.
  GameObject::Find("GatherPet")->transform()->SetPosition(lens->position() + lens->forward() * 6.0f);
  Step();
  TapObject("GatherPet");
  EXPECT_EQ(Calls(), 2);
  CoverScreenWithWidget();
  Step();
  TapObject("GatherPet");
  // Reads the raw count, since a different last clip would turn Calls() into 0 and hide an extra
  // sound.
  EXPECT_EQ(effects_->oneShotCount(), 2);
}

TEST_F(YardTest, TheCallWithNoCatSelectedSendsEveryOwnedAwakeCatToTheGatheringSpot) {
  pets()->CleanCurrentPetData();
  Step();
  const Vector3 spot = GameObject::Find("MoveAreaOutDoorMini")->transform()->position();
  auto headsThere = [&](int tag) {
    // The target's height is replaced by the spot's, so only the distance on the ground counts,
    // and less than one unit is a match.
    const Vector3 target = Cat(tag)->GetComponent<Cat5_AI>()->endPosition;
    return Vector3::Distance(Vector3(target.x, spot.y, target.z), spot) < 1.0f;
  };
  // Without this check a cat that was already walking to the spot would pass the test with no call
  // at all.
  ASSERT_FALSE(headsThere(0) || headsThere(1)) << "wandering elsewhere before the call";
  TapObject("GatherPet");
  EXPECT_TRUE(headsThere(0));
  EXPECT_TRUE(headsThere(1));
  EXPECT_FALSE(headsThere(2)) << "asleep";
  EXPECT_FALSE(Cat(3)->gameObject()->activeSelf()) << "not owned: not shown, not called";
}

TEST_F(YardTest, ATapElsewhereCallsNobody) {
  Tap(5.0f, 5.0f);
  EXPECT_EQ(effects_->oneShotCount(), 0);
}

TEST_F(YardTest, ACatsHeadEnteringAPickupPaysOneCoinLeavesAnEffectAndRemovesThePickup) {
  struct Case {
    const char* collider;
    bool pays;
  };
  // The first name has extra characters before and after the second and still pays, while another
  // part of the body does not, so neither an exact name nor mere contact decides.
  for (const Case& c : {Case{"xneko:cl_Head2", true}, Case{"neko:cl_Head", true}, Case{"neko:Hips", false},
                        Case{"neko:cl_LeftHand", false}}) {
    SCOPED_TRACE(c.collider);
    // Entering the scene again for each case brings back a pickup that the case before removed.
    // Coins and sounds are compared with values read after the entry, as earlier cases may have
    // raised them.
    Enter("OutDoorScene");
    Step();
    const int coins = GameSaveManager::getCurrentCoin();
    const int sounds = AudioManager::instance->get()->soundSource->oneShotCount();
    GameObject* pickup = GameObject::Find("AnimalsCollider1");
    ASSERT_NE(pickup, nullptr);
    // Copied now because a paying case destroys the pickup, and the effect's place is compared
    // afterwards.
    const Vector3 at = pickup->transform()->position();
    GameObject* part = Enters(pickup, c.collider);
    AudioSource* sound = AudioManager::instance->get()->soundSource.get();
    EXPECT_EQ(GameSaveManager::getCurrentCoin(), coins + (c.pays ? 1 : 0));
    EXPECT_EQ(sound->oneShotCount(), sounds + (c.pays ? 1 : 0));
    EXPECT_EQ(GameObject::Find("AnimalsCollider1") == nullptr, c.pays);
    const auto effects = FindObjectsOfType<ParticleSystem>();
    // Stops the test on a wrong count, which keeps the index below within range.
    ASSERT_EQ(effects.size(), c.pays ? 1u : 0u);
    if (c.pays) {
      EXPECT_EQ(sound->lastOneShot(), "coin_pickup");
      EXPECT_EQ(effects[0]->transform()->position(), at);
      EXPECT_NE(GameObject::Find("AnimalsCollider2"), nullptr);  // the others stay
    }
    // Staying inside pays nothing more.
    Step(5);
    EXPECT_EQ(GameSaveManager::getCurrentCoin(), coins + (c.pays ? 1 : 0));
    Object::DestroyImmediate(part);
  }
}

TEST_F(YardTest, ThereAreAtLeastThreeNumberedPickupsOfTriggerBoxes) {
  for (const char* name : {"AnimalsCollider1", "AnimalsCollider2", "AnimalsCollider3"}) {
    GameObject* pickup = GameObject::Find(name);
    ASSERT_NE(pickup, nullptr) << name;
    EXPECT_TRUE(pickup->GetComponent<Collider>()->isTrigger());
    auto* pick = pickup->GetComponent<AnimalsCollider>();
    EXPECT_FALSE(pick->_effect.empty());
    EXPECT_NE(pick->_audio, nullptr);
  }
}

TEST_F(YardTest, TheFrisbeeHolderShowsAndHidesEachSetObject) {
  OutdoorPetStatus* status = OutdoorPetStatus::instance->get();
  ASSERT_NE(status, nullptr);
  // Both raw pointers are taken up front: the holder's handle to the frisbee is cleared further
  // down, yet its object is still looked at after that.
  GameObject* frisbee = status->_frisbee.get();
  GameObject* shade = status->_frisbeeshade.get();
  status->ShowObjRes();
  EXPECT_TRUE(frisbee->activeSelf());
  EXPECT_TRUE(shade->activeSelf());
  status->HideObjRes();
  EXPECT_FALSE(frisbee->activeSelf());
  EXPECT_FALSE(shade->activeSelf());
  status->ChangeScene();
  EXPECT_FALSE(frisbee->activeSelf());
  status->_frisbee.reset();
  status->ShowObjRes();  // the shadow alone
  EXPECT_FALSE(frisbee->activeSelf());
  EXPECT_TRUE(shade->activeSelf());
}

}  // namespace
