/*
 * Runs the card game as a chain of coroutines. CreateDeck rebuilds the table from prefabs and
 * starts DealRoutine; Update hands a tap to TryTap, which starts uncoverCard. The end of the
 * second flip settles the try, then either rewards a solved deck and calls CreateDeck again or
 * ends the game. The routines share the flags isDealing, isUncovering and is_gameover, which
 * Update checks before it accepts a tap. Cards, shadows and destinations are found by tag, so the
 * previous deck must be gone before a new one is dealt.
 */
#include "minigames/memory/game_memeoy_controller.h"

#include "core/scene_status_controller.h"
#include "engine/ads/video_ads.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/debug/log.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/prefs/player_prefs.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_progress_bar.h"
#include "minigames/memory/card_properties.h"
#include "minigames/memory/extensions.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr const char* kBestKey = "Memory_Score";

// The engine's approximate vector equality: closer than 1e-5.
bool Near(Vector3 a, Vector3 b) {
  const Vector3 d = a - b;
  // Squared length against the squared tolerance, (1e-5)^2 = 1e-10, which saves the square root.
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

void SetSprite(Transform* t, const std::shared_ptr<Sprite>& sprite, int order) {
  if (!t) return;
  if (auto* r = t->gameObject()->GetComponent<SpriteRenderer>()) {
    r->SetSprite(sprite);
    r->SetSortingOrder(order);
  }
}

}  // namespace

void GameMemeoyController::Awake() {
  VideoAds::Current().AddListener(this);
  InitData();
}

void GameMemeoyController::OnDestroy() {
  // Pairs with AddListener in Awake; without it the ad service would keep a listener that no
  // longer exists.
  VideoAds::Current().RemoveListener(this);
  exit_.Release(this, &GameMemeoyController::AdsCall);
}

void GameMemeoyController::SetLabel(const Handle<UILabel>& label, int value) {
  if (UILabel* l = label.get()) l->SetText(std::to_string(value));
}

void GameMemeoyController::ShowPanels(bool main, bool over, bool ads) {
  if (GameObject* g = gamemain.get()) g->SetActive(main);
  if (GameObject* g = gameover.get()) g->SetActive(over);
  if (GameObject* g = gameads.get()) g->SetActive(ads);
}

void GameMemeoyController::RefreshStep() {
  SetLabel(label_step, step);
  if (UIProgressBar* bar = slider_step.get())
    bar->SetValue(maxstep > 0 ? static_cast<float>(step) / static_cast<float>(maxstep) : 0.0f);
}

void GameMemeoyController::Play(const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return;
  if (auto* source = gameObject()->GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

void GameMemeoyController::InitData() {
  coin = 0;
  score = 0;
  // Reset together with coin: with 6 left here from the last game, a new game's first 2 coins
  // would give 2 - 6 and pay nothing.
  paidCoin_ = 0;
  bestscore = PlayerPrefs::GetInt(kBestKey, 0);
  step = 0;
  maxstep = 0;
  is_gameover = false;
  ShowPanels(true, false, false);
  SetLabel(label_socre, score);
  SetLabel(label_bestscore, bestscore);
  SetLabel(label_coin, coin);
  CreateDeck();
}

void GameMemeoyController::RestartGame() {
  // A deal or flip still running would move, turn or score the new deck.
  StopAllCoroutines();
  // The stopped routines would have cleared these flags at their end, so they are cleared by hand;
  // a leftover isUncovering would block taps on the new deck.
  isDealing = false;
  isUncovering = false;
  isTouching = false;
  InitData();
}

// Writes each line as A*x + B*y = C and solves the pair by Cramer's rule. The diagonals
// (0,2)-(4,0) and (0,0)-(4,2) give d = 16 and the point (2,1). Parallel lines have d = 0 and
// return the origin.
Vector2 GameMemeoyController::LineIntersectionPoint(Vector2 ps1, Vector2 pe1, Vector2 ps2, Vector2 pe2) {
  const float A1 = pe1.y - ps1.y, B1 = ps1.x - pe1.x, C1 = A1 * ps1.x + B1 * ps1.y;
  const float A2 = pe2.y - ps2.y, B2 = ps2.x - pe2.x, C2 = A2 * ps2.x + B2 * ps2.y;
  const float d = A1 * B2 - A2 * B1;
  if (d == 0.0f) return {0.0f, 0.0f};
  return {(B2 * C1 - B1 * C2) / d, (A1 * C2 - A2 * C1) / d};
}

void GameMemeoyController::CreateDeck() {
  // Decks 1 to 3 have the starting 2 pairs, decks 4 to 6 have 3, and so on until deck 16 reaches
  // the cap of 7. The counter returns to 0 here and is raised to 1 below, so the larger deck is
  // already the first of its three.
  if (level_add >= 3) {
    level_add = 0;
    pairCount = std::min(pairCount + 1, 7);
  }
  step = maxstep = 2 * pairCount;
  ++level_add;
  RefreshStep();

  isDealing = true;
  // Destroyed at once, not at the end of the frame: DealRoutine and IsSolved search by tag and
  // would otherwise pick up cards of the old deck.
  if (GameObject* old = GameObject::Find("DeckParent")) Object::DestroyImmediate(old);
  if (GameObject* old = GameObject::Find("Temp")) Object::DestroyImmediate(old);
  uncoveredCards = 0;
  selectedCards = {};

  chosenCardsBack = Random::Range(0, static_cast<int>(spriteCardsBack.size()));
  std::vector<int> faces(spriteCardsFront.size());
  for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = static_cast<int>(i);
  Extensions::Shuffle(faces);
  // The first pairCount entries of the shuffled list, so no face index is used for two pairs. With
  // fewer sprites than pairs the list is shorter, and face() returns null for the pairs beyond it.
  chosenCardsFront.assign(faces.begin(), faces.begin() + std::min<std::size_t>(faces.size(), pairCount));

  GameObject* deckParent = Instantiate(deckParentPrefab);
  GameObject* temp = Instantiate(tempPrefab);
  if (!deckParent || !temp) return;

  const int n = 2 * pairCount;
  // The column height is the root rounded down, and the column count is rounded up to hold the
  // rest: 6 cards make 3 columns of 2, while 14 make 5 columns of 3 with only 2 in the last.
  // pairCount must be at least 1, since perColumn is the divisor.
  const int perColumn = static_cast<int>(std::sqrt(static_cast<float>(n)));
  const int columns = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(perColumn)));
  std::vector<int> deck;
  for (int p = 0; p < pairCount; ++p) deck.insert(deck.end(), {p, p});
  Extensions::Shuffle(deck);

  // With no back sprites this stays null, and the cards are laid out with width and height 0.
  const Sprite* back = chosenCardsBack < static_cast<int>(spriteCardsBack.size())
                           ? spriteCardsBack[static_cast<std::size_t>(chosenCardsBack)].get()
                           : nullptr;
  const int w = back ? static_cast<int>(back->rect().width) : 0;
  const int h = back ? static_cast<int>(back->rect().height) : 0;
  constexpr float inf = std::numeric_limits<float>::infinity();
  float minX = inf, minY = inf, maxX = -inf, maxY = -inf;
  const auto face = [&](int pair) -> std::shared_ptr<Sprite> {
    if (pair >= static_cast<int>(chosenCardsFront.size())) return nullptr;
    const int index = chosenCardsFront[static_cast<std::size_t>(pair)];
    return index < static_cast<int>(spriteCardsFront.size()) ? spriteCardsFront[static_cast<std::size_t>(index)]
                                                            : nullptr;
  };

  int cur = 0;
  for (int c = 0; c < columns && cur < n; ++c) {
    for (int r = 0; r < perColumn && cur < n; ++r, ++cur) {
      const int pair = deck[static_cast<std::size_t>(cur)];
      GameObject* card = Instantiate(cardPrefab);
      if (!card) continue;
      card->transform()->SetParent(deckParent->transform(), false);
      card->transform()->SetPosition(dealingStartPosition);
      if (auto* box = card->GetComponent<BoxCollider2D>()) box->SetSize({static_cast<float>(w), static_cast<float>(h)});
      if (auto* props = card->GetComponent<CardProperties>()) props->pair = pair;
      // Front at -1 and back at 1 deal the card face down. The flip negates both orders, so the
      // two values must stay opposite; the shadow at -2 lies below either side.
      SetSprite(card->transform()->Find("CardFront"), face(pair), -1);
      if (Transform* front = card->transform()->Find("CardFront")) front->SetLocalScale({1.15f, 1.15f, 1.15f});
      SetSprite(card->transform()->Find("CardBack"),
                back ? spriteCardsBack[static_cast<std::size_t>(chosenCardsBack)] : nullptr, 1);

      // Grid places are in unscaled sprite units and belong to the destination markers; the card
      // itself waits at dealingStartPosition until the deal moves it.
      const float x = static_cast<float>(c * (cardsPadding + w));
      const float y = static_cast<float>(r * (cardsPadding + h));
      if (GameObject* dest = Instantiate(destinationPrefab)) {
        dest->transform()->SetParent(temp->transform(), false);
        dest->transform()->SetLocalPosition({x, y, 0.0f});
      }
      if (shadow) {
        if (GameObject* s = Instantiate(shadowPrefab)) {
          s->transform()->SetParent(deckParent->transform(), false);
          s->transform()->SetPosition(dealingStartPosition);
          SetSprite(s->transform(), spriteCardShadow, -2);
        }
      }
      // The bounds reach one full card size beyond the outer positions and include the shadow
      // offset on the maximum side.
      minX = std::min(minX, x - static_cast<float>(w));
      minY = std::min(minY, y - static_cast<float>(h));
      maxX = std::max(maxX, x + static_cast<float>(w) + shadowOffsetX);
      maxY = std::max(maxY, y + static_cast<float>(h) + shadowOffsetY);
    }
  }

  const GameObject* table = GameObject::Find("Table");
  const float s = table ? table->transform()->localScale().x : 1.0f;
  // The diagonals of the bounds cross at their centre. Four cards 100 wide with padding 4 stand at
  // x = 0 and 104, so the bounds run from -100 to 208 and the centre is 54.
  const Vector2 centre = LineIntersectionPoint({minX, maxY}, {maxX, minY}, {minX, minY}, {maxX, maxY});
  // Scales by the right edge plus padding: in the same example k = s / 212, and the destinations
  // move left by 54 * k.
  const float k = s / (maxX + static_cast<float>(cardsPadding));
  temp->transform()->SetPosition(temp->transform()->position() + Vector3(-k * centre.x, -k * centre.y, 0.0f));
  // The shadow offset in scaled units. The deal places shadows with it and the flip searches with
  // it, so both must use the same values.
  shadOffsetX = k * shadowOffsetX;
  shadOffsetY = k * shadowOffsetY;
  deckParent->transform()->SetLocalScale({k, k, k});
  temp->transform()->SetLocalScale({k, k, k});

  StartCoroutine(DealRoutine());
}

void GameMemeoyController::DealCards() { StartCoroutine(DealRoutine()); }

Routine GameMemeoyController::DealRoutine() {
  const std::vector<GameObject*> found = GameObject::FindGameObjectsWithTag("Card");
  const std::vector<GameObject*> foundShadows = GameObject::FindGameObjectsWithTag("CardShadow");
  const std::vector<GameObject*> foundDests = GameObject::FindGameObjectsWithTag("Destination");
  // Handles, because an object can be destroyed while the routine is suspended. Matching by index
  // works in whatever order the search returns: a card carries its own pair number, and the shadow
  // of the same index goes to the same destination.
  std::vector<Handle<GameObject>> cards(found.begin(), found.end());
  std::vector<Handle<GameObject>> shadows(foundShadows.begin(), foundShadows.end());
  std::vector<Handle<GameObject>> dests(foundDests.begin(), foundDests.end());
  for (std::size_t i = 0; i < cards.size() && i < dests.size(); ++i) {
    float t = 0.0f;
    Play(soundDealCard);
    while (t < 1.0f) {
      // dealTime is a rate, not a duration: at 4, t gains 4 per second and a card travels for
      // about a quarter of a second. The cards go one after another, so a larger deck takes longer
      // to deal.
      t += Time::deltaTime() * dealTime;
      GameObject* card = cards[i].get();
      GameObject* dest = dests[i].get();
      if (!card || !dest) break;
      const Vector3 to = dest->transform()->position();
      // The last step lands exactly: the flip finds a card's shadow by position.
      card->transform()->SetPosition(t >= 1.0f ? to : Vector3::Lerp(dealingStartPosition, to, t));
      if (shadow && i < shadows.size()) {
        if (GameObject* s = shadows[i].get()) {
          const Vector3 shadowTo = to + Vector3(shadOffsetX, shadOffsetY, 0.0f);
          s->transform()->SetPosition(t >= 1.0f ? shadowTo : Vector3::Lerp(dealingStartPosition, shadowTo, t));
        }
      }
      co_await nullptr;
    }
  }
  isDealing = false;
}

// Turns a card face up without selecting it or counting it towards the try, which TryTap does for
// a tapped card.
void GameMemeoyController::UncoverCard(Transform* card) { StartCoroutine(uncoverCard(Handle<Transform>(card), true)); }

// Turns one card either way, then settles the try if two cards are uncovered. Flips back run
// through the same code, so each check after the turn must also hold when they arrive there.
Routine GameMemeoyController::uncoverCard(Handle<Transform> card, bool uncover) {
  isUncovering = true;
  float t = 0.0f;
  const float from = uncover ? 0.0f : 180.0f;
  const float to = uncover ? 180.0f : 0.0f;
  Play(soundUncoverCard);
  Handle<Transform> cardShadow;
  if (Transform* c = card.get()) {
    // The card has no link to its shadow, so the shadow is looked up by the place the deal gave
    // it. If none is that close, the card turns alone.
    const Vector3 at = c->position() + Vector3(shadOffsetX, shadOffsetY, 0.0f);
    for (GameObject* s : GameObject::FindGameObjectsWithTag("CardShadow")) {
      if (Near(s->transform()->position(), at)) {
        cardShadow = s->transform();
        break;
      }
    }
  }
  bool turned = false;
  while (t < 1.0f) {
    t += Time::deltaTime() * uncoverTime;
    const float angle = Mathf::LerpAngle(from, to, t);
    if (Transform* c = card.get()) c->SetRotation(Quaternion::Euler(0.0f, angle, 0.0f));
    if (Transform* s = cardShadow.get()) s->SetRotation(Quaternion::Euler(0.0f, angle, 0.0f));
    // Face and back swap once, when the turn passes its middle, however long the frame.
    if (!turned && t >= 0.5f) {
      turned = true;
      const std::size_t children = card ? card->children().size() : 0;
      for (std::size_t i = 0; i < children; ++i) {
        // The loop yields a frame after each child, so the card is checked again before the next
        // one is touched.
        if (!card) break;
        if (Transform* child = card->GetChild(static_cast<int>(i))) {
          // Front -1 becomes 1 and back 1 becomes -1; a flip back negates them again and restores
          // the dealt order.
          if (auto* r = child->gameObject()->GetComponent<SpriteRenderer>()) r->SetSortingOrder(-r->sortingOrder());
        }
        co_await nullptr;
      }
    }
    co_await nullptr;
  }

  // The first card's flip sees a count of 1 and passes by; the second sees 2 and settles the try
  // for both.
  if (uncoveredCards == 2) {
    CardProperties* a = selectedCards[0] ? selectedCards[0]->gameObject()->GetComponent<CardProperties>() : nullptr;
    CardProperties* b = selectedCards[1] ? selectedCards[1]->gameObject()->GetComponent<CardProperties>() : nullptr;
    if (a && b && a->pair == b->pair) {
      Play(soundFoundPair);
      a->solved = b->solved = true;
    } else {
      Play(soundNoPair);
      // Leaves the two different faces in view for checkPairTime seconds before they turn back.
      co_await WaitForSeconds{checkPairTime};
      for (const Handle<Transform>& c : selectedCards) StartCoroutine(uncoverCard(c, false));
    }
    for (const Handle<Transform>& c : selectedCards) {
      if (c) {
        // Cleared for both outcomes: a failed pair can be tapped again, while a found one is still
        // refused through solved.
        if (auto* props = c->gameObject()->GetComponent<CardProperties>()) props->selected = false;
      }
    }
    // Must be 0 before the flips back started above finish their turn, or each of them would
    // settle the same try again. A found pair costs a step as well.
    uncoveredCards = 0;
    --step;
    RefreshStep();
    co_await WaitForSeconds{0.1f};
  }

  // Tested before the step count, so a deck solved with the very last try is still won.
  if (IsSolved()) {
    // Integer division: 2 or 3 pairs give 2 coins, 4 or 5 give 3, and 6 or 7 give 4.
    coin += pairCount / 2 + 1;
    SetLabel(label_coin, coin);
    score += (maxstep - step + 1) * (10 * pairCount + 1);
    if (score > bestscore) {
      bestscore = score;
      PlayerPrefs::SetInt(kBestKey, score);
    }
    SetLabel(label_socre, score);
    SetLabel(label_bestscore, bestscore);
    // Sets isDealing, so taps stay blocked when isUncovering is cleared below, until the new deck
    // lies on the table.
    CreateDeck();
  } else if (step <= 0 && !is_gameover) {
    // Flips back also get here with no steps left; is_gameover lets only the first arrival end the
    // game.
    GameOver();
  }
  isUncovering = false;
  co_await nullptr;
}

// A card without CardProperties counts as unsolved, and a table with no tagged cards counts as
// solved.
bool GameMemeoyController::IsSolved() const {
  for (GameObject* card : GameObject::FindGameObjectsWithTag("Card")) {
    const auto* props = card->GetComponent<CardProperties>();
    if (!props || !props->solved) return false;
  }
  return true;
}

void GameMemeoyController::Update() {
  // Read before the early return, so the player can leave during a deal or after the game is over.
  if (Input::GetKeyDown(KeyCode::Escape)) BackTOSelectGameScene();
  if (isDealing || is_gameover) return;
  const bool press = Input::GetMouseButtonDown(0) || Input::touchCount() > 0;
  if (press && !isTouching && !isUncovering && uncoveredCards < 2) {
    isTouching = true;
    TryTap();
  } else {
    isTouching = false;
  }
}

void GameMemeoyController::TryTap() {
  Camera* camera = Camera::main();
  if (!camera) return;
  const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
  const RaycastHit2D hit = Physics2D::Raycast(Vector2(ray.origin.x, ray.origin.y), Vector2(ray.direction.x, ray.direction.y));
  if (!hit) return;
  auto* props = hit.gameObject()->GetComponent<CardProperties>();
  if (!props || props->selected || props->solved) return;
  StartCoroutine(uncoverCard(Handle<Transform>(hit.transform()), true));
  // Update calls this only while uncoveredCards is below 2, which keeps the index inside the array
  // of two.
  selectedCards[static_cast<std::size_t>(uncoveredCards)] = hit.transform();
  // Keeps a second tap on the same card from making it both halves of a pair.
  props->selected = true;
  ++uncoveredCards;
}

void GameMemeoyController::GameOver() {
  is_gameover = true;
  ShowPanels(false, false, true);
  // Pays before the continue is offered, so the coins do not depend on the player's choice.
  EarnCoin();
}

void GameMemeoyController::EarnCoin() {
  // A continued game pays only what it gained since the last payment.
  const int due = coin - paidCoin_;
  if (due <= 0) return;
  if (SceneStatusController* s = SceneStatusController::GetSingleton()) {
    s->ChangeCurrentCoin(due);
    paidCoin_ = coin;
  }
}

void GameMemeoyController::ShowRewardedAd() {
  MobileAdsManager* ads = MobileAdsManager::Instance->get();
  if (!ads || !ads->IsRewardedVideoReady()) return;
  ShowReward = true;
  VideoAds::Current().Show(VideoAds::kRewardedVideo);
}

// ShowRewardedAd sets ShowReward, so a video finished for another purpose gives no continue. The
// flag is dropped after any result, and each continue needs its own video.
void GameMemeoyController::OnVideoAdFinished(const std::string&, VideoAdResult result) {
  if (result == VideoAdResult::Failed) Debug::LogWarning("The ad did not finish due to an error.");
  else if (result == VideoAdResult::Finished && ShowReward) RewardContinueGame();
  ShowReward = false;
}

// Resumes the same deck with a full set of tries; found pairs, score and coins are kept.
void GameMemeoyController::RewardContinueGame() {
  is_gameover = false;
  step = maxstep;
  RefreshStep();
  ShowPanels(true, false, false);
}

void GameMemeoyController::CloseGameAds() {
  ShowPanels(false, true, false);
  SetLabel(label_youscore, score);
  SetLabel(label_youcoin, coin);
}

void GameMemeoyController::BackTOSelectGameScene() {
  if (!exit_.First()) return;
  // When the offer is accepted, leaving waits for AdsCall; otherwise the scene changes at once.
  // Clearing is_ads_show passes false to later offers.
  if (exit_.Offer(this, &GameMemeoyController::AdsCall, is_ads_show)) {
    is_ads_show = false;
    return;
  }
  ExitLittleGame();
}

void GameMemeoyController::AdsCall() {
  if (exit_.Closed(this, &GameMemeoyController::AdsCall)) ExitLittleGame();
}

void GameMemeoyController::ExitLittleGame() { SceneManager::LoadScene("SelectLittleGameScene"); }
