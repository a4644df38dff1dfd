/*
 * Runs the character screen's scene frame by frame and checks which character stands in the
 * middle, which button it gets, how size and depth follow the distance from the middle, and what
 * buying and choosing store. PlayerPrefs carries the state between visits: the tests write the
 * index and ownership flags first, then Open loads the scene and runs two frames. From there they
 * read the scroller, call its button handlers directly or drag across the screen.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/scripted_touch.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "minigames/jump/character.h"
#include "minigames/jump/character_manager.h"
#include "minigames/jump/character_scroller.h"
#include "minigames/jump/coin_manager.h"
#include "tests/minigames/minigame_fixture.h"

#include <string>

namespace {

class JumpCharactersTest : public MiniGameTest {
 protected:
  // The character screen with `gold` in the coin manager (kept from an earlier visit), built and labelled.
  void Open(int gold = 0) {
    Start("JumpCharacterScene");
    Tarvel::CoinManager* coins = Tarvel::CoinManager::Instance->get();
    // AddCoins adds to what the manager holds, and the manager outlives a scene load, so without
    // the reset a second Open in one test would start with the previous case's gold.
    coins->Reset();
    coins->AddCoins(gold);
    Step(2);
  }
  static CharacterScroller* Scroller() { return Find<CharacterScroller>(); }
  static Character* Middle() { return Scroller()->currentCharacter.get(); }
  static bool Shown(const Handle<Button>& b) { return b->gameObject()->activeSelf(); }
  static std::string Text(const Handle<Text>& t) { return t->text(); }
  static Color Tint(Character* c) { return c->GetComponent<Renderer>()->material()->color(); }
  static int Gold() { return Tarvel::CoinManager::Instance->get()->Coins(); }
};

TEST_F(JumpCharactersTest, TheStoredIndexClampedPicksTheMiddleCharacter) {
  struct Case {
    int stored;
    const char* middle;
  };
  // The characters are CAT, FOX, OWL and BEAR at 0 to 3, so 9 comes down to 3, -3 comes up to 0,
  // and 1 is used as it stands.
  for (const Case c : {Case{9, "BEAR"}, Case{-3, "CAT"}, Case{1, "FOX"}}) {
    SCOPED_TRACE(c.stored);
    PlayerPrefs::SetInt("TARVEL_CURRENT_CHARACTER", c.stored);
    Open();
    ASSERT_NE(Middle(), nullptr);
    EXPECT_EQ(Middle()->characterName, c.middle);
    EXPECT_EQ(Text(Scroller()->characterName), c.middle);
    const Transform* t = Middle()->transform();
    EXPECT_EQ(t->position(), Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(t->localScale(), Vector3(1.5f, 1.5f, 1.5f));
    for (const Handle<Character>& other : Scroller()->listCharacter) {
      if (other.get() == Middle()) continue;
      EXPECT_EQ(other->transform()->localScale(), Vector3::one());
      EXPECT_EQ(other->transform()->position().z, 0.0f);
    }
  }
}

TEST_F(JumpCharactersTest, ButtonsFollowTheMiddleCharacterAndBuyingStoresIt) {
  struct Case {
    int index;
    int gold;
    bool choose, buy, locked;
  };
  // The order matters: "FOX" with 7 gold comes last because the purchase after the loop runs on
  // the screen that case leaves open.
  const Case cases[] = {
      {0, 0, true, false, false},   // "CAT" is free
      {2, 5, false, false, true},   // "OWL" costs 20
      {1, 7, false, true, false},   // "FOX" costs 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    PlayerPrefs::SetInt("TARVEL_CURRENT_CHARACTER", c.index);
    Open(c.gold);
    CharacterScroller* s = Scroller();
    EXPECT_EQ(Shown(s->selectButon), c.choose);
    EXPECT_EQ(Shown(s->unlockButton), c.buy);
    EXPECT_EQ(Shown(s->lockButton), c.locked);
    EXPECT_EQ(Text(s->totalGold), std::to_string(c.gold));
    EXPECT_EQ(Tint(Middle()).a, c.choose ? 1.0f : 0.0f);  // locked ones take the clear black tint
  }
  // Buying "FOX" with 7 gold.
  CharacterScroller* s = Scroller();
  // The price of 5 leaves 2 of the 7 gold, and ownership is stored under the character's own name.
  // Buttons and tint are checked straight after the call, the gold label one frame later.
  s->UnlockButton();
  EXPECT_EQ(PlayerPrefs::GetInt("FOX"), 1);
  EXPECT_EQ(Gold(), 2);
  EXPECT_TRUE(Shown(s->selectButon));
  EXPECT_FALSE(Shown(s->unlockButton));
  EXPECT_EQ(Tint(Middle()), Color::white());
  Step();
  EXPECT_EQ(Text(s->totalGold), "2");
  s->UnlockButton();  // already bought: nothing more to pay
  EXPECT_EQ(Gold(), 2);
}

TEST_F(JumpCharactersTest, MoveAndScaleGrowsAndBringsForwardNearTheMiddle) {
  Open();
  struct Case {
    float d, scale, z;
  };
  Transform* t = GameObject::Create("Probe")->transform();
  // The effect fades evenly over a distance of 1.5. At 0.75 half of it is left: scale 1 + 0.5 *
  // 0.5 = 1.25 and z 2 * 0.5 = 1. The probe starts at z 7, so a z of 0 shows that the depth is set
  // outright and not added to.
  for (const Case c : {Case{0.0f, 1.5f, 2.0f}, Case{0.75f, 1.25f, 1.0f}, Case{1.5f, 1.0f, 0.0f}, Case{-4.0f, 1.0f, 0.0f}}) {
    SCOPED_TRACE(c.d);
    t->SetPosition(Vector3(c.d, 0.0f, 7.0f));
    Scroller()->MoveAndScale(t, Vector3::zero());
    EXPECT_FLOAT_EQ(t->localScale().x, c.scale);
    EXPECT_FLOAT_EQ(t->position().z, c.z);
    EXPECT_FLOAT_EQ(t->position().x, c.d);
  }
}

TEST_F(JumpCharactersTest, ASwipeLeftSnapsTheNextCharacterToTheMiddle) {
  Open();
  ASSERT_EQ(Middle()->characterName, "CAT");
  // The finger moves 100 pixels left over 18 frames, and the half second after it gives the
  // scroller time to settle. With no gold, "FOX" at 5 then shows the lock button.
  ScriptedDrag(world().input(), Vector2(320.0f, 400.0f), Vector2(220.0f, 400.0f), 18, [this] { Step(); });
  Advance(0.5f);
  EXPECT_EQ(Middle()->characterName, "FOX");
  EXPECT_NEAR(Middle()->transform()->position().x, 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(Middle()->transform()->localScale().x, 1.5f);
  EXPECT_EQ(Scroller()->lastCurrentCharacter->characterName, "CAT");
  EXPECT_TRUE(Scroller()->isCurrentCharacterRotating);
  EXPECT_TRUE(Shown(Scroller()->lockButton));
}

TEST_F(JumpCharactersTest, ChoosingStoresTheIndexAndOpensTheJumpGame) {
  PlayerPrefs::SetInt("TARVEL_CURRENT_CHARACTER", 3);
  PlayerPrefs::SetInt("BEAR", 1);
  Open();
  EXPECT_TRUE(Shown(Scroller()->selectButon));
  // The stored index is changed after the screen was built, so the 3 read back can only come from
  // SelectButton taking the middle character.
  PlayerPrefs::SetInt("TARVEL_CURRENT_CHARACTER", 0);
  Scroller()->SelectButton();
  EXPECT_EQ(PlayerPrefs::GetInt("TARVEL_CURRENT_CHARACTER"), 3);
  Step();
  EXPECT_EQ(Scene(), "GameJump");
  EXPECT_NE(CharacterManager::Instance->get(), nullptr);  // kept across the load
}

}  // namespace
