/*
 * Drives the small components of the road game one at a time, without the full scene, by building
 * bare objects or prefabs, calling the component directly and reading back what changed. Messages
 * travel by tag and name: a component sends to the object tagged GameController, where small
 * receivers record what arrives. Stored preferences are the other shared channel, so the sound and
 * shop tests write them before the component reads them. Changes that wait for a frame, such as
 * removals and scene loads, are checked after a Step.
 */
#include "content/content.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/screen.h"
#include "engine/prefs/player_prefs.h"
#include "engine/time/time.h"
#include "minigames/carroad/krv_block.h"
#include "minigames/carroad/krv_helpers.h"
#include "minigames/carroad/krv_shop.h"
#include "minigames/carroad/text_unicode.h"
#include "tests/support/headless_test.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Receivers of the road's messages, one per parameter type.
class IntReceiver : public Behaviour {
 public:
  std::vector<int> got;
  // The table binds the message string to the member, and the member's parameter type decides what
  // the sent float becomes, here an int.
  static void RegisterMethods(MethodTable& t) { t.Add("ChangeScore", &IntReceiver::ChangeScore); }
  void ChangeScore(int v) { got.push_back(v); }
};
class FloatReceiver : public Behaviour {
 public:
  std::vector<float> got;
  static void RegisterMethods(MethodTable& t) { t.Add("GameOver", &FloatReceiver::GameOver); }
  void GameOver(float v) { got.push_back(v); }
};
// Takes no argument, so a message's value is dropped and only the call is counted.
class PlainReceiver : public Behaviour {
 public:
  int calls = 0;
  static void RegisterMethods(MethodTable& t) { t.Add("LevelUp", &PlainReceiver::LevelUp); }
  void LevelUp() { ++calls; }
};

// Gives each test the registered game content, which the prefab names used below rely on, plus
// helpers for a car's collider and a short sound.
class CarRoadPartsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    RegisterGameContent();
  }
  // A tagged collider, far from everything, handed to a trigger by hand.
  Collider* Car(const std::string& tag = "Player") {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition(Vector3(1000, 0, 0));
    car->SetTag(tag);
    return car->AddComponent<BoxCollider>();
  }
  // 4800 samples at 48000 a second last 0.1 s, so a clip just started is still playing when the
  // next line checks it.
  static std::shared_ptr<AudioClip> Clip() { return AudioClip::Create("hit", 4800, 1, 48000); }
};

TEST_F(CarRoadPartsTest, AnItemSendsItsMessagesInTheReceiversTypesAndGoesAfterTheFrame) {
  GameObject* controller = GameObject::Create("Controller");
  controller->SetTag("GameController");
  auto* ints = controller->AddComponent<IntReceiver>();
  auto* floats = controller->AddComponent<FloatReceiver>();
  auto* plain = controller->AddComponent<PlainReceiver>();
  auto* audio = controller->AddComponent<AudioSource>();
  // The prefab brings its own ChangeScore entry worth 100; the entries added below come on top of
  // it.
  Handle<GameObject> coin = Instantiate(Prefab("RoadCoin"), Vector3(1, 0, 4), Quaternion::identity());
  auto* block = coin.get()->GetComponent<Korvale::KRVBlock>();
  block->touchFunctions.push_back({"GameOver", "GameController", 2.0f});
  // The 7 goes nowhere, since LevelUp has no parameter; the plain receiver still counts one call.
  block->touchFunctions.push_back({"LevelUp", "GameController", 7.0f});
  block->touchFunctions.push_back({"ChangeScore", "NoSuchTag", 5.0f});  // dropped
  block->soundHit = Clip();
  Step();

  block->OnTriggerEnter(Car("Untagged"));  // another tag is ignored
  EXPECT_TRUE(ints->got.empty());
  block->OnTriggerEnter(Car());
  // A single 100 shows two things: the untagged touch sent nothing, and the 5 meant for the
  // unknown tag did not reach this receiver.
  EXPECT_EQ(ints->got, std::vector<int>{100});
  EXPECT_EQ(floats->got, std::vector<float>{2.0f});
  EXPECT_EQ(plain->calls, 1);
  EXPECT_TRUE(audio->isPlaying());  // the hit sound plays although the item is going
  ASSERT_NE(coin.get(), nullptr);   // still there until the frame ends
  GameObject* effect = GameObject::Find("RoadCoinEffect");
  ASSERT_NE(effect, nullptr);
  // The effect appears half a unit above the coin: (1, 0, 4) becomes (1, 0.5, 4).
  EXPECT_EQ(effect->transform()->position(), Vector3(1, 0.5f, 4));
  Step();
  EXPECT_EQ(coin.get(), nullptr);
}

TEST_F(CarRoadPartsTest, ABlockWithoutTouchesToCountStays) {
  GameObject* controller = GameObject::Create("Controller");
  controller->SetTag("GameController");
  auto* ints = controller->AddComponent<IntReceiver>();
  Handle<GameObject> coin = Instantiate(Prefab("RoadCoin"));
  // Zero switches the removal off rather than meaning "at once": three touches send three scores
  // and the coin survives the next frame.
  coin.get()->GetComponent<Korvale::KRVBlock>()->removeAfterTouches = 0;
  Step();
  for (int i = 0; i < 3; ++i) coin.get()->GetComponent<Korvale::KRVBlock>()->OnTriggerEnter(Car());
  Step();
  EXPECT_NE(coin.get(), nullptr);
  EXPECT_EQ(ints->got.size(), 3u);
}

TEST_F(CarRoadPartsTest, TheCarCrashesIntoTheFarEdgeOfACornerItDoesNotTurnAt) {
  GameObject* controller = GameObject::Create("Controller");
  controller->SetTag("GameController");
  auto* floats = controller->AddComponent<FloatReceiver>();
  Instantiate(Prefab("RoadTurn"), Vector3(0, 0, 2), Quaternion::identity());
  Handle<GameObject> car = Instantiate(Prefab("KRVPlayer"));
  // 0.6 s at 4 units a second is 2.4 units, beyond the centre at z = 2; the further 0.2 s brings
  // it to 3.2 and over the edge.
  Advance(0.6f);  // at 4 units a second the car is past the corner's centre, short of its far edge
  EXPECT_TRUE(floats->got.empty());
  Advance(0.2f);
  EXPECT_EQ(floats->got, std::vector<float>{2.0f});
  // A crash deactivates the car instead of destroying it, so the handle still resolves, and a
  // separate tagged object stands for the wreck.
  EXPECT_FALSE(car.get()->activeSelf());
  EXPECT_NE(GameObject::FindWithTag("PLayerCrash"), nullptr);
}

TEST_F(CarRoadPartsTest, TheSoundSwitchStoresItsStateAndShowsItByAlpha) {
  PlayerPrefs::SetFloat("SoundVolume", 1.0f);
  GameObject* sound = GameObject::Create("Sound");
  auto* source = sound->AddComponent<AudioSource>();
  GameObject* button = GameObject::Create("KRVToggleSound");
  auto* image = button->AddComponent<Image>();
  image->color = Color(0.2f, 0.4f, 0.6f, 1.0f);
  auto* toggle = button->AddComponent<Korvale::KRVToggleSound>();
  toggle->soundObject = sound->transform();
  toggle->SetSound();
  toggle->ToggleSound();
  // The default of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetFloat("SoundVolume", -1.0f), 0.0f);
  // Only alpha falls, from 1 to 0.5; the tint the button was given has to survive the switch.
  EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 0.5f));
  EXPECT_EQ(source->volume(), 0.0f);
  toggle->ToggleSound();
  EXPECT_EQ(image->color.a, 1.0f);
  EXPECT_EQ(source->volume(), 1.0f);
}

TEST_F(CarRoadPartsTest, TheShopBuysOnlyWhatThePurseCoversAndSelectsOwnedCars) {
  PlayerPrefs::SetInt("Money", 500);
  GameObject* root = GameObject::Create("Shop");
  auto* shop = root->AddComponent<Korvale::KRVShop>();
  // The key doubles as the button's name, and the price label must be a child called TextPrice,
  // because it is looked up by that name.
  for (const char* key : {"Van1Unlock", "Van2Unlock"}) {
    GameObject* button = GameObject::Create(key);
    button->transform()->SetParent(root->transform());
    button->AddComponent<Image>();
    GameObject* price = GameObject::Create("TextPrice");
    price->transform()->SetParent(button->transform());
    price->AddComponent<Text>();
    shop->shopItems.push_back({button->transform(), 0, 400, key});
  }
  shop->shopItems[1].costToUnlock = 1000;
  // Ownership and money must be stored before the Step in which the shop reads them.
  PlayerPrefs::SetInt("Van1Unlock", 1);
  Step();
  EXPECT_EQ(shop->moneyLeft, 500);

  shop->BuyItem(1);  // too dear
  EXPECT_EQ(shop->moneyLeft, 500);
  EXPECT_EQ(PlayerPrefs::GetInt("Van2Unlock"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 500);
  // GetInt would return 0 for a missing key, the same as choosing item 0, so only HasKey proves
  // that a refused purchase selects nothing.
  EXPECT_FALSE(PlayerPrefs::HasKey("CurrentPlayer"));
  EXPECT_EQ(shop->shopItems[1].itemButton.get()->Find("TextPrice")->gameObject()->GetComponent<Text>()->text(),
            "1000$");

  // Starting from the other item makes selecting item 0 a real change, visible in both buttons'
  // colours.
  shop->currentItem = 1;
  shop->BuyItem(0);  // owned: only selected
  EXPECT_EQ(shop->moneyLeft, 500);
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentPlayer"), 0);
  Transform* owned = shop->shopItems[0].itemButton.get();
  EXPECT_FALSE(owned->Find("TextPrice")->gameObject()->activeSelf());
  EXPECT_EQ(owned->gameObject()->GetComponent<Image>()->color, shop->selectedColor);
  EXPECT_EQ(shop->shopItems[1].itemButton.get()->gameObject()->GetComponent<Image>()->color, shop->unselectedColor);

  // The stored purse and the one in memory are set apart on purpose: the purchase goes by
  // moneyLeft, and 1200 - 1000 = 200 is then written over the stored 0.
  PlayerPrefs::SetInt("Money", 0);
  shop->moneyLeft = 1200;
  shop->BuyItem(1);  // affordable
  EXPECT_EQ(shop->moneyLeft, 200);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 200);
  EXPECT_EQ(PlayerPrefs::GetInt("Van2Unlock"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("CurrentPlayer"), 1);
}

TEST_F(CarRoadPartsTest, UniformScaleCopiesTheRangeButDrawsEachAxis) {
  GameObject* tree = Instantiate(Prefab("Tree"));
  auto* random = tree->GetComponent<Korvale::KRVRandomizeTransform>();
  random->scaleRangeX = {2.0f, 3.0f};
  // The Y and Z ranges lie outside 2 to 3, so an axis that still used its own range would come out
  // as 10 and fail.
  random->scaleRangeY = {10.0f, 10.0f};
  random->scaleRangeZ = {10.0f, 10.0f};
  Step();
  const Vector3 s = tree->transform()->localScale();
  for (float v : {s.x, s.y, s.z}) {
    EXPECT_GE(v, 2.0f);
    EXPECT_LE(v, 3.0f);
  }
  // Three separate draws practically never agree, while one shared draw would make all the axes
  // equal.
  EXPECT_FALSE(s.x == s.y && s.y == s.z);
  EXPECT_EQ(random->scaleRangeY, Vector2(2.0f, 3.0f));
}

TEST_F(CarRoadPartsTest, ThePromptIsWordedForEachPlatformAndStaysElsewhere) {
  GameObject* go = GameObject::Create("Prompt");
  auto* prompt = go->AddComponent<Korvale::KRVTextByPlatform>();
  struct Case {
    const char* platform;
    // A pointer to the expected field, not its words, so the check tells which field was picked
    // even if two hold equal text; null means the prompt is left alone.
    const std::string* text;
  };
  for (const Case& c : {Case{"WindowsPlayer", &prompt->computerText}, Case{"IPhonePlayer", &prompt->mobileText},
                        Case{"Android", &prompt->mobileText}, Case{"PS4", &prompt->consoleText},
                        Case{"XboxOne", &prompt->consoleText}, Case{"OSXPlayer", nullptr},
                        Case{"Headless", nullptr}}) {
    EXPECT_EQ(prompt->TextFor(c.platform), c.text) << c.platform;
  }
  auto* text = go->AddComponent<Text>();
  text->SetText("PRESS SPACE");
  Step();  // this build's platform keeps the authored text
  EXPECT_EQ(text->text(), "PRESS SPACE");
}

TEST_F(CarRoadPartsTest, LevelButtonsOpenAnAddressLoadASceneAndReloadTheActiveOne) {
  world().LoadSceneNow("GameMath");
  Step();
  auto* loader = GameObject::Create("Loader")->AddComponent<Korvale::KRVLoadLevel>();
  loader->LoadURL("https://cathome.invalid/cars");
  EXPECT_EQ(Application::lastOpenedURL(), "https://cathome.invalid/cars");
  loader->LoadLevel("Game2048");
  Step();
  EXPECT_EQ(world().activeSceneName(), "Game2048");

  // The scene's name is the same before and after a restart, so the marker's disappearance is what
  // proves a reload.
  GameObject* marker = GameObject::Create("Marker");
  // A scene load removes the objects of the scene it replaces, the first loader among them, so a
  // new one is created.
  loader = GameObject::Create("Loader")->AddComponent<Korvale::KRVLoadLevel>();
  Handle<GameObject> gone = marker;
  loader->RestartLevel();
  Step();
  EXPECT_EQ(world().activeSceneName(), "Game2048");
  EXPECT_EQ(gone.get(), nullptr);  // a fresh copy of the scene
}

TEST_F(CarRoadPartsTest, AnEffectGoesAfterItsGameTimeAndALockedChildKeepsItsWorldRotation) {
  Handle<GameObject> effect = Instantiate(Prefab("RoadCoinEffect"));
  // With game time stopped, two seconds of frames must not age the effect. Its life then ends
  // between 0.9 and 1.1 s of running time.
  Time::SetTimeScale(0.0f);
  Advance(2.0f);
  EXPECT_NE(effect.get(), nullptr);
  Time::SetTimeScale(1.0f);
  Advance(0.9f);
  EXPECT_NE(effect.get(), nullptr);
  Advance(0.2f);
  EXPECT_EQ(effect.get(), nullptr);

  GameObject* parent = GameObject::Create("Car");
  GameObject* child = GameObject::Create("Shadow");
  child->transform()->SetParent(parent->transform());
  child->AddComponent<Korvale::KRVLockRotation>();
  Step();
  // An ordinary child would turn 90 degrees with its parent; the locked one must be back at its
  // own world rotation after the next frame.
  parent->transform()->SetEulerAngles(Vector3(0, 90, 0));
  Step();
  EXPECT_LT(Quaternion::Angle(child->transform()->rotation(), Quaternion::identity()), 1e-3f);
}

TEST_F(CarRoadPartsTest, SoundsPlayOnTheTaggedSourceAndABadIndexPlaysNothing) {
  GameObject* controller = GameObject::Create("Controller");
  controller->SetTag("GameController");
  auto* audio = controller->AddComponent<AudioSource>();
  auto* player = GameObject::Create("Sounds")->AddComponent<Korvale::KRVPlaySound>();
  // Otherwise the Step could start a sound by itself and blur the checks that follow.
  player->playOnStart = false;
  Step();
  player->PlaySound();  // an empty list
  EXPECT_FALSE(audio->isPlaying());
  player->audioList = {Clip()};
  // With one clip only index 0 is valid; 1 and -1 lie just outside on either side and must leave
  // the source silent.
  player->PlaySound(1);
  player->PlaySound(-1);
  EXPECT_FALSE(audio->isPlaying());
  player->PlaySound(0);
  EXPECT_TRUE(audio->isPlaying());
}

TEST_F(CarRoadPartsTest, DecodeTurnsEscapesIntoCharacters) {
  struct Case {
    const char* in;
    const char* out;
  };
  // The doubled backslash puts a literal escape of six characters into the input. U+00E9 becomes
  // two UTF-8 bytes and U+20AC three, in either case of hex digit. An escape with a non-hex digit
  // or only three digits passes through unchanged.
  for (const Case& c : {Case{"\\u0041", "A"}, Case{"x\\u00e9y", "x\xC3\xA9y"}, Case{"\\u20AC", "\xE2\x82\xAC"},
                        Case{"\\u00G1", "\\u00G1"}, Case{"\\u004", "\\u004"}, Case{"plain", "plain"}}) {
    EXPECT_EQ(TextUnicode::Decode(c.in), c.out) << c.in;
  }
}

}  // namespace
