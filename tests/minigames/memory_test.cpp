/*
 * Plays the card-matching mini-game as a player would: cards are found by tag, paired through
 * CardProperties and tapped at their place on screen. Dealing and turning run over many frames, so
 * the helpers step until isDealing and isUncovering clear before the next tap. A try uncovers two
 * cards and uses one step; a deck allows twice as many steps as it has pairs. Solving a deck deals
 * the next at once, so card pointers hold for one deck and are fetched anew after it. The shuffle
 * is tested apart from the scene, with scripted random bytes.
 */
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "engine/widgets/ui_label.h"
#include "minigames/memory/card_properties.h"
#include "minigames/memory/extensions.h"
#include "minigames/memory/game_memeoy_controller.h"
#include "tests/minigames/minigame_fixture.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <numeric>
#include <vector>

namespace {

class MemoryTest : public MiniGameTest {
 protected:
  // Returns with the cards on the table. Tests that look at the deal itself use Start instead,
  // because this waits until it is over.
  GameMemeoyController* Open() {
    Start("GameMemory");
    auto* g = Find<GameMemeoyController>();
    Dealt(g);
    return g;
  }
  // The 600-frame cap, ten seconds, keeps a deal that never ends from hanging the run. Nothing is
  // asserted here, so the caller's checks have to catch it.
  void Dealt(GameMemeoyController* g) {
    for (int i = 0; i < 600 && g->isDealing; ++i) Step();
  }
  // Waits for dealing too, because the tap that solves a deck starts the next deal. The two extra
  // frames let what follows the flags run.
  void Settle(GameMemeoyController* g) {
    for (int i = 0; i < 600 && (g->isUncovering || g->isDealing); ++i) Step();
    Step(2);
  }
  static std::vector<GameObject*> Cards() { return GameObject::FindGameObjectsWithTag("Card"); }
  static int PairOf(GameObject* card) { return card->GetComponent<CardProperties>()->pair; }
  void TapCard(GameObject* card) {
    // Goes through the main camera, so the card must be where it can be hit: tapping during a deal
    // would aim at a card in flight.
    const Vector3 p = Camera::main()->WorldToScreenPoint(card->transform()->position());
    Tap(p.x, p.y);
  }
  // Uncovers two cards and lets the try finish.
  void Try(GameMemeoyController* g, GameObject* a, GameObject* b) {
    TapCard(a);
    Settle(g);
    TapCard(b);
    Settle(g);
  }
  // Cards grouped in pairs: [i][0], [i][1].
  static std::vector<std::vector<GameObject*>> Pairs() {
    std::vector<std::vector<GameObject*>> pairs;
    for (GameObject* c : Cards()) {
      const auto p = static_cast<std::size_t>(PairOf(c));
      // Cards come shuffled, so pair 1 may turn up before pair 0; the list then grows to two
      // entries and the first stays empty until its cards are reached.
      if (pairs.size() <= p) pairs.resize(p + 1);
      pairs[p].push_back(c);
    }
    return pairs;
  }
  void Solve(GameMemeoyController* g) {
    // The list is taken once, before the first try. That holds because the new deck appears after
    // the last pair, when no old pointer is used any more.
    for (const auto& pair : Pairs()) Try(g, pair[0], pair[1]);
  }
  // A wrong try: the first cards of two different pairs.
  void Miss(GameMemeoyController* g) {
    // Needs two unsolved pairs on the table. The same two cards can serve again in the next miss,
    // since they turn back.
    const auto pairs = Pairs();
    Try(g, pairs[0][0], pairs[1][0]);
    Advance(0.3f);  // input opens while the two cards still turn back
  }
  static void ScriptBytes(std::vector<int> bytes) {
    // Shared with the installed source, which is called long after this function returns. Once the
    // script runs out, the bytes are 0.
    auto queue = std::make_shared<std::deque<int>>(bytes.begin(), bytes.end());
    Random::SetCryptoSource([queue](void* out, std::size_t n) {
      for (std::size_t i = 0; i < n; ++i) {
        int b = 0;
        if (!queue->empty()) {
          b = queue->front();
          queue->pop_front();
        }
        static_cast<unsigned char*>(out)[i] = static_cast<unsigned char>(b);
      }
      return true;
    });
  }
};

TEST_F(MemoryTest, DecksGrowAPairAfterEveryThirdUpToSeven) {
  GameMemeoyController* g = Open();
  struct Seen {
    int pairs, steps, cards;
  };
  std::vector<Seen> seen;
  for (int deck = 1; deck <= 17; ++deck) {
    // Noted before the next CreateDeck, so the first entry is the deck Open dealt. Card counts
    // match a single deck, so the old cards must be gone from the tag search by then.
    seen.push_back({g->pairCount, g->maxstep, static_cast<int>(Cards().size())});
    g->CreateDeck();
  }
  for (int deck = 1; deck <= 17; ++deck) {
    // Decks 1 to 3 have two pairs, deck 4 has three, and from deck 16 on there are seven, the last
    // size.
    const int pairs = deck <= 3 ? 2 : deck <= 6 ? 3 : deck <= 9 ? 4 : deck <= 12 ? 5 : deck <= 15 ? 6 : 7;
    EXPECT_EQ(seen[deck - 1].pairs, pairs) << "deck " << deck;
    EXPECT_EQ(seen[deck - 1].steps, 2 * pairs) << "deck " << deck;
    EXPECT_EQ(seen[deck - 1].cards, 2 * pairs) << "deck " << deck;
  }
}

TEST_F(MemoryTest, CardsPerColumnAndColumnsFollowTheSquareRoot) {
  GameMemeoyController* g = Open();
  // The first number is the whole part of the square root of the card count, the second the
  // columns needed: 7 pairs are 14 cards, 3 to a column, so 5 columns with the last one short.
  const int expected[][2] = {{2, 2}, {2, 3}, {2, 4}, {3, 4}, {3, 4}, {3, 5}};  // for 2..7 pairs
  for (int pairs = 2; pairs <= 7; ++pairs) {
    g->pairCount = pairs;
    // The count of decks at this size starts over, so CreateDeck uses the pair count just set
    // instead of raising it.
    g->level_add = 0;
    g->CreateDeck();
    std::vector<float> xs, ys;
    for (GameObject* d : GameObject::FindGameObjectsWithTag("Destination")) {
      xs.push_back(d->transform()->localPosition().x);
      ys.push_back(d->transform()->localPosition().y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    // std::unique merges neighbours alone, hence the sorting above. The vector is taken by value,
    // so the caller's stays whole.
    const auto distinct = [](std::vector<float> v) { return std::unique(v.begin(), v.end()) - v.begin(); };
    EXPECT_EQ(distinct(ys), expected[pairs - 2][0]) << pairs << " pairs";
    EXPECT_EQ(distinct(xs), expected[pairs - 2][1]) << pairs << " pairs";
  }
}

TEST_F(MemoryTest, FirstDeckLayoutScaleAndDealLandExactly) {
  Start("GameMemory");
  auto* g = Find<GameMemeoyController>();
  const std::vector<GameObject*> dests = GameObject::FindGameObjectsWithTag("Destination");
  ASSERT_EQ(dests.size(), 4u);
  // Destinations fill a column before the next one starts: y changes first, then x.
  const Vector3 local[] = {{0, 0, 0}, {0, 144, 0}, {104, 0, 0}, {104, 144, 0}};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(dests[i]->transform()->localPosition(), local[i]);
  // The same factor scales the root and its offsets: k is about 0.0472, so -54 becomes about -2.55
  // and a shadow offset of 4 about 0.19.
  const float k = 10.0f / 212.0f;
  GameObject* temp = GameObject::Find("Temp");
  EXPECT_FLOAT_EQ(temp->transform()->localScale().x, k);
  EXPECT_FLOAT_EQ(temp->transform()->position().x, -54.0f * k);
  EXPECT_FLOAT_EQ(temp->transform()->position().y, -70.0f * k);
  EXPECT_FLOAT_EQ(g->shadOffsetX, 4.0f * k);
  EXPECT_FLOAT_EQ(g->shadOffsetY, -4.0f * k);

  // Each card flies 1 / dealTime = 0.25 s: 15 frames at 60 fps, and one more before the next.
  GameObject* first = Cards()[0];
  // After ten more frames the first card is still on its way; its flight takes 15.
  Step(10);
  EXPECT_NE(first->transform()->position(), dests[0]->transform()->position());
  Dealt(g);
  const std::vector<GameObject*> shadows = GameObject::FindGameObjectsWithTag("CardShadow");
  for (std::size_t i = 0; i < 4; ++i) {
    const Vector3 d = dests[i]->transform()->position();
    // Compared exactly: a card has to be set onto its destination at the end, not left a rounding
    // error away.
    EXPECT_EQ(Cards()[i]->transform()->position(), d);
    EXPECT_EQ(shadows[i]->transform()->position(), d + Vector3(g->shadOffsetX, g->shadOffsetY, 0));
  }
}

TEST_F(MemoryTest, SolvedDecksScoreAndPayByTries) {
  {
    GameMemeoyController* g = Open();
    Solve(g);  // 2 tries
    // Two tries score 63 here; the four tries further down score 105.
    EXPECT_EQ(g->score, 63);
    EXPECT_EQ(g->coin, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Memory_Score", 0), 63);
    EXPECT_EQ(g->label_socre->text(), "63");
    EXPECT_EQ(g->maxstep, 4) << "a new deck at once";
    EXPECT_EQ(g->step, 4);
  }
  GameMemeoyController* g = Find<GameMemeoyController>();
  g->RestartGame();
  Dealt(g);
  // Two misses and two matching tries use up the four steps, so the solving try is also the last
  // one allowed.
  Miss(g);
  Miss(g);
  Solve(g);  // the last step solves: no game over, a new deck
  EXPECT_EQ(g->score, 105);
  EXPECT_FALSE(g->is_gameover);
  EXPECT_EQ(g->step, g->maxstep);
  EXPECT_EQ(g->bestscore, 105);
}

TEST_F(MemoryTest, CoinsPerSolvedDeckByPairCount) {
  GameMemeoyController* g = Open();
  for (int pairs = 2; pairs <= 7; ++pairs) {
    g->RestartGame();
    g->pairCount = pairs;
    g->level_add = 1;
    // Deals a deck of the size set just above and starts the coins again, so the count read below
    // comes from one deck.
    g->RestartGame();
    Dealt(g);
    Solve(g);
    EXPECT_EQ(g->coin, pairs < 4 ? 2 : pairs < 6 ? 3 : 4) << pairs << " pairs";
  }
}

TEST_F(MemoryTest, ALastWrongStepEndsTheGameOncePaysAndAContinueRefillsOnlyForItsOwnVideo) {
  GameMemeoyController* g = Open();
  const int before = Coins();
  Solve(g);  // 2 coins
  // Three of the second deck's four steps. The fourth is played by hand below, to watch its
  // timing.
  for (int i = 0; i < 3; ++i) Miss(g);
  const auto pairs = Pairs();
  TapCard(pairs[0][0]);
  Settle(g);
  TapCard(pairs[1][0]);
  // The checking flip waits 0.5 s, starts the cards back, then 0.1 s more.
  GameObject* second = pairs[1][0];
  bool faceUp = false;
  float backAt = -1.0f;
  for (int i = 0; i < 600 && !g->is_gameover; ++i) {
    Step();
    const bool at180 = std::fabs(second->transform()->eulerAngles().y - 180.0f) < 0.01f;
    // Latched, because the card is also away from 180 before it has turned up. Only leaving 180
    // after reaching it counts as the start of the turn back.
    faceUp = faceUp || at180;
    if (faceUp && !at180 && backAt < 0.0f) backAt = Time::time();
  }
  ASSERT_TRUE(g->is_gameover);
  EXPECT_NEAR(Time::time() - backAt, 0.1f, 1.5f * kDt);
  EXPECT_FALSE(g->gamemain->activeSelf());
  EXPECT_TRUE(g->gameads->activeSelf());
  EXPECT_EQ(Coins(), before + 2);
  Settle(g);
  EXPECT_EQ(Coins(), before + 2) << "paid once";

  // Another listener's video, a skip and a failure leave the offer.
  g->OnVideoAdFinished("rewardedVideo", VideoAdResult::Finished);
  EXPECT_TRUE(g->is_gameover);
  // Set again before each callback, so the result alone decides what happens.
  g->ShowReward = true;
  g->OnVideoAdFinished("rewardedVideo", VideoAdResult::Skipped);
  EXPECT_TRUE(g->is_gameover);
  g->ShowReward = true;
  g->OnVideoAdFinished("rewardedVideo", VideoAdResult::Failed);
  EXPECT_TRUE(Logged(LogLevel::Warning, "The ad did not finish due to an error."));
  EXPECT_TRUE(g->is_gameover);
  const int cards = static_cast<int>(Cards().size());
  g->ShowReward = true;
  g->OnVideoAdFinished("rewardedVideo", VideoAdResult::Finished);
  EXPECT_FALSE(g->is_gameover);
  EXPECT_EQ(g->step, g->maxstep);
  EXPECT_EQ(static_cast<int>(Cards().size()), cards) << "the deck is kept";
  EXPECT_TRUE(g->gamemain->activeSelf());

  // Two more coins after the continue: the next game over pays only those.
  Solve(g);
  EXPECT_EQ(g->coin, 4);
  for (int i = 0; i < 4; ++i) Miss(g);
  EXPECT_TRUE(g->is_gameover);
  // The first game over already paid 2 of the 4 coins. Paying the full count again would give
  // before + 6.
  EXPECT_EQ(Coins(), before + 4);

  g->CloseGameAds();
  EXPECT_TRUE(g->gameover->activeSelf());
  EXPECT_FALSE(g->gameads->activeSelf());
  EXPECT_EQ(g->label_youcoin->text(), "4");
  EXPECT_EQ(g->label_youscore->text(), std::to_string(g->score));
}

TEST_F(MemoryTest, AOneLongFrameFlipShowsTheFace) {
  Open();
  GameObject* card = Cards()[0];
  TapCard(card);
  // A single 0.3 s frame carries the flip in one leap. The sides must still change places: front
  // at order 1, back at -1.
  Step(1, 0.3f);
  Step(3);
  auto order = [&](const char* side) {
    return card->transform()->Find(side)->gameObject()->GetComponent<SpriteRenderer>()->sortingOrder();
  };
  EXPECT_EQ(order("CardFront"), 1);
  EXPECT_EQ(order("CardBack"), -1);
}

TEST_F(MemoryTest, ARestartWhileDealingDealsAnewAndTakesTaps) {
  Start("GameMemory");
  auto* g = Find<GameMemeoyController>();
  // A card takes 16 frames, so 20 frames stop the deal during the second of four.
  Step(20);
  ASSERT_TRUE(g->isDealing);
  g->RestartGame();
  Step(2);
  // If the old deal went on beside the new one, it could clear isDealing early and open the table
  // to taps.
  EXPECT_TRUE(g->isDealing) << "the stopped deal must not end the new one";
  Dealt(g);
  Step(30);
  for (GameObject* c : Cards()) EXPECT_EQ(c->transform()->position().z, 0.0f) << "every card on the table";
  Solve(g);
  EXPECT_EQ(g->score, 63);
}

TEST_F(MemoryTest, RestartKeepsTheDeckCount) {
  GameMemeoyController* g = Open();
  // The restart deals the seventh deck, which has four pairs. Had it begun the count again, there
  // would be two.
  for (int i = 0; i < 5; ++i) g->CreateDeck();  // six decks dealt
  g->RestartGame();
  EXPECT_EQ(g->pairCount, 4);
  EXPECT_EQ(g->score, 0);
}

TEST_F(MemoryTest, EscapeLeavesWhileDealingAndAtGameOver) {
  for (bool gameOver : {false, true}) {
    // Set before Start, while the gateway has yet to load, so no interstitial holds up the leave.
    NoInterstitials();
    Start("GameMemory");
    auto* g = Find<GameMemeoyController>();
    if (gameOver) {
      Dealt(g);
      for (int i = 0; i < 4; ++i) Miss(g);
      ASSERT_TRUE(g->is_gameover);
    } else {
      ASSERT_TRUE(g->isDealing);
    }
    KeyDown(KeyCode::Escape);
    Step(2);
    KeyUp(KeyCode::Escape);
    EXPECT_EQ(Scene(), "SelectLittleGameScene") << gameOver;
  }
}

TEST_F(MemoryTest, AHeldFingerTapsEverySecondFrame) {
  GameMemeoyController* g = Open();
  g->isUncovering = false;
  int tries = 0;
  for (int frame = 0; frame < 4; ++frame) {
    // A touch is queued for each frame, and Stationary counts as much as Began. Off the cards, no
    // flip starts that would block the next tap.
    QueueTouch(0, frame == 0 ? TouchPhase::Began : TouchPhase::Stationary, -1000, -1000);  // off the cards
    Step();
    tries += g->isTouching ? 1 : 0;
  }
  EXPECT_EQ(tries, 2);
}

TEST_F(MemoryTest, ShuffleTakesOneByteBelowTheLimitAndAnyLength) {
  std::vector<int> empty, one{7};
  ScriptBytes({});
  Extensions::Shuffle(empty);
  Extensions::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});

  std::vector<int> swapped{0, 1};
  // For two elements the bytes used are those below 254, an even number, so both places are
  // equally likely. The byte modulo 2 gives k.
  ScriptBytes({254, 255, 0});  // 254 and 255 are drawn again; k 0 swaps
  Extensions::Shuffle(swapped);
  EXPECT_EQ(swapped, (std::vector<int>{1, 0}));
  std::vector<int> kept{0, 1};
  ScriptBytes({255, 1});
  Extensions::Shuffle(kept);  // k 1 = n - 1: in place
  EXPECT_EQ(kept, (std::vector<int>{0, 1}));

  Random::SeedCryptoSource(3);
  // 300 places are more than one byte can number, so this length needs another way of drawing; the
  // seed makes the result repeatable.
  std::vector<int> big(300);
  std::iota(big.begin(), big.end(), 0);
  Extensions::Shuffle(big);
  std::vector<int> sorted = big;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 300; ++i) ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i);
  // Values stay below 1000, so the sum is 299 just when the first element is 0 and the last 299,
  // as before the shuffle.
  EXPECT_NE(big[0] * 1000 + big[299], 299);
}

}  // namespace
