/*
 * Runs a car road game from its first pause to its exit. Start loads the best score, fills the
 * item pool, lays the first road and leaves the game paused; the first Unpause begins play. From
 * then on Update reads the buttons according to state, LateUpdate extends the road near the car,
 * and score changes raise the time scale. Game over shows either an ad panel or the game over
 * panel, and a finished rewarded video puts the car back and pauses again. The back, restart and
 * menu actions do nothing once exit_ refuses them.
 */
#include "minigames/carroad/krv_game_controller.h"

#include "core/scene_status_controller.h"
#include "engine/ads/video_ads.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/debug/log.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/prefs/player_prefs.h"
#include "engine/random/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "engine/widgets/ui_label.h"
#include "minigames/little_game_data.h"
#include "screens/mobile_ads_manager.h"

#include <string>

namespace {

// Unset or expired handles are skipped, so a scene may leave out any of the panels.
void SetShown(const Handle<Transform>& t, bool shown) {
  if (Transform* x = t.get()) x->gameObject()->SetActive(shown);
}

void SetLabel(const Handle<UILabel>& label, int value) {
  if (UILabel* l = label.get()) l->SetText(std::to_string(value));
}

// Only the yaw is replaced, which keeps a tilt set in the prefab.
void SetYaw(Transform* t, float yaw) {
  Vector3 e = t->eulerAngles();
  e.y = yaw;
  t->SetEulerAngles(e);
}

// The list must not be empty, since there would be no valid index to draw; callers test for that
// first. The result refers into the list, so use it before the list changes.
template <class T>
const T& Pick(const std::vector<T>& list) {
  return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

// Each string is the name by which a method is reached, so it must keep matching what callers
// send.
void KRVGameController::RegisterMethods(MethodTable& table) {
  table.Add("ChangeScore", &KRVGameController::ChangeScore);
  table.Add("LevelUp", &KRVGameController::LevelUp);
  table.Add("GameOver", &KRVGameController::GameOver);
  table.Add("GameMainOver", &KRVGameController::GameMainOver);
  table.Add("Pause", &KRVGameController::Pause);
  table.Add("Unpause", &KRVGameController::Unpause);
  table.Add("TurnPlayer", &KRVGameController::TurnPlayer);
  table.Add("BackTOSelectGameScene", &KRVGameController::BackTOSelectGameScene);
  table.Add("Restart", &KRVGameController::Restart);
  table.Add("GameMainRestart", &KRVGameController::GameMainRestart);
  table.Add("MainMenu", &KRVGameController::MainMenu);
  table.Add("ShowRewardedAd", &KRVGameController::ShowRewardedAd);
  table.Add("VedioAdsClose", &KRVGameController::VedioAdsClose);
}

std::string KRVGameController::HighScoreKey() { return SceneManager::GetActiveScene().name + "_HighScore"; }

int KRVGameController::RunLength(float draw) { return Mathf::RoundToInt(draw); }

void KRVGameController::Start() {
  VideoAds::Current().AddListener(this);
  ChangeScore(0);
  SetShown(gameOverCanvas, false);
  highScore = PlayerPrefs::GetInt(HighScoreKey(), 0);
  ShowLabels();
  itemDropList.clear();
  // Chances become repeated entries: drops with chances 3 and 1 fill four slots, so the first is
  // picked three times in four. A chance of 0 or less adds none.
  for (const Korvale::Types::ItemDrop& drop : itemDrops) {
    for (int i = 0; i < drop.dropChance; ++i) itemDropList.push_back(drop.droppedObject);
  }
  SetPlayer(currentPlayer);
  // A camera assigned beforehand takes precedence over the tag lookup.
  if (!cameraObject.get()) {
    if (GameObject* camera = GameObject::FindWithTag("MainCamera")) cameraObject = camera->transform();
  }
  // This has to follow the filling of itemDropList, or the opening road would carry no items from
  // itemDrops.
  createSection(precreateRoads);
  Pause();
}

void KRVGameController::OnDestroy() {
  // The listener was registered as a raw pointer in Start, so it must be withdrawn before this
  // object goes away.
  VideoAds::Current().RemoveListener(this);
  exit_.Release(this, &KRVGameController::AdsCall);
}

// Gives null for an index outside the list or a car that no longer exists, so callers must test
// the result.
Transform* KRVGameController::ActivePlayer() const {
  if (currentPlayer < 0 || currentPlayer >= static_cast<int>(playerObjects.size())) return nullptr;
  return playerObjects[static_cast<std::size_t>(currentPlayer)].get();
}

void KRVGameController::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) BackTOSelectGameScene();
  // Game over is tested before pause because the ad branch of GameOverRoutine sets both flags, and
  // confirm must then restart instead of unpausing. The else chain also keeps one press of
  // "Submit", the default for both confirm and turn, from unpausing and turning in the same frame.
  if (isGameOver) {
    if (Input::GetButtonDown(confirmButton)) Restart();
    if (Input::GetButtonDown(pauseButton)) MainMenu();
  } else if (isPaused) {
    if (Input::GetButtonDown(pauseButton) || Input::GetButtonDown(confirmButton)) Unpause();
  } else {
    if (Input::GetButtonDown(turnButton)) TurnPlayer();
    if (Input::GetButtonDown(pauseButton)) Pause();
  }

  Transform* camera = cameraObject.get();
  Transform* ground = groundObject.get();
  if (camera && ground) {
    const Vector3 c = camera->position();
    // The ground follows the camera at its own height, while its texture shifts with the camera
    // position so the surface appears to move past. A camera x of 10 gives an offset of -4.
    ground->SetPosition(Vector3(c.x, ground->position().y, c.z));
    if (auto* renderer = ground->gameObject()->GetComponent<Renderer>()) {
      if (const std::shared_ptr<Material> m = renderer->material()) {
        m->SetMainTextureOffset(Vector2(c.x * kGroundScroll, c.z * kGroundScroll));
      }
    }
  }
}

void KRVGameController::LateUpdate() {
  Transform* car = ActivePlayer();
  if (!car) return;
  Transform* end = nextRoadSection.get();
  // At most one section is added per frame, once the car comes within kGrowDistance of the last
  // piece placed.
  if (end && Vector3::Distance(car->position(), end->position()) < kGrowDistance) createSection(1);
  const Vector3 p = car->position();
  // This runs after the frame's Update calls, so the camera takes the car's latest position; its
  // height is left alone.
  if (Transform* camera = cameraObject.get()) camera->SetPosition(Vector3(p.x, camera->position().y, p.z));
  if (Transform* message = messageObject.get()) message->SetPosition(p);
}

void KRVGameController::ShowLabels() {
  SetLabel(label_score, score);
  SetLabel(label_bestscore, highScore);
  SetLabel(label_coin, coin);
}

// Each call adds one coin whatever changeValue is. The best score is stored as soon as it is
// beaten, so it does not depend on reaching the game over.
void KRVGameController::ChangeScore(int changeValue) {
  score += changeValue;
  coin += 1;
  if (score > highScore) {
    highScore = score;
    PlayerPrefs::SetInt(HighScoreKey(), highScore);
  }
  ShowLabels();
  increaseCount += changeValue;
  if (increaseCount >= levelUpEveryScore) {
    // The surplus carries over: with a step of 500, a count of 480 plus 50 becomes 530 and leaves
    // 30. One call raises at most one level, and whatever remains waits for the next call.
    increaseCount -= levelUpEveryScore;
    SpeedLevel();
  }
}

void KRVGameController::SpeedLevel() {
  // The raised speed is kept in gameSpeed so that Unpause can restore it after the zero scale of a
  // pause.
  gameSpeed += levelUpSpeedIncrease;
  Time::SetTimeScale(gameSpeed);
  LevelUpEffect();
}

void KRVGameController::LevelUp() { SpeedLevel(); }

void KRVGameController::PlaySound(const std::shared_ptr<AudioClip>& clip) const {
  if (soundSourceTag.empty() || !clip) return;
  GameObject* source = GameObject::FindWithTag(soundSourceTag);
  if (auto* audio = source ? source->GetComponent<AudioSource>() : nullptr) audio->PlayOneShot(clip);
}

// The message object, its animation, its text and the sound are each optional. The text is looked
// up by child path, so renaming "Base" or "Text" in the scene silently stops the message from
// changing.
void KRVGameController::LevelUpEffect() {
  if (Transform* message = messageObject.get()) {
    if (auto* animation = message->gameObject()->GetComponent<Animation>()) animation->Play();
    if (!levelUpMessages.empty()) {
      Transform* base = message->Find("Base/Text");
      if (auto* text = base ? base->gameObject()->GetComponent<Text>() : nullptr) text->SetText(Pick(levelUpMessages));
    }
  }
  PlaySound(soundLevelUp);
}

// Activates the car at playerNumber and deactivates the others; an index outside the list leaves
// them all inactive.
void KRVGameController::SetPlayer(int playerNumber) {
  for (std::size_t i = 0; i < playerObjects.size(); ++i) {
    if (Transform* car = playerObjects[i].get()) car->gameObject()->SetActive(static_cast<int>(i) == playerNumber);
  }
}

// Lays corners and straight runs in turn, moving nextRoadSection to each new piece so the next one
// attaches to it. A corner flips roadDirection between 0 (along +z) and 90 (along +x). With size
// 2, heading 0 and the end at the origin, the corner lands at z 2, and a run of three then lies at
// x 2, 4 and 6 on that z. Without a roadTurn prefab, only straight runs are laid.
void KRVGameController::createSection(int sectionCount) {
  const float size = static_cast<float>(defaultRoadSize);
  for (int n = 0; n < sectionCount; ++n) {
    Transform* end = nextRoadSection.get();
    // There must be a starting piece, since positions are measured from the last one.
    if (!end) return;
    if (!previousWasATurn && !roadTurn.empty()) {
      GameObject* corner = Instantiate(roadTurn);
      if (!corner) return;
      Transform* t = corner->transform();
      if (roadDirection == 90.0f) {
        t->SetPosition(end->position() + Vector3(size, 0.0f, 0.0f));
        SetYaw(t, 180.0f);
        roadDirection = 0.0f;
      } else {
        t->SetPosition(end->position() + Vector3(0.0f, 0.0f, size));
        roadDirection = 90.0f;
      }
      nextRoadSection = t;
      previousWasATurn = true;
    } else if (!roadStraight.empty()) {
      // The default bounds allow a length of 0; the section then places nothing, and the next one
      // is a corner again.
      const int length = RunLength(Random::Range(roadSectionLength.x, roadSectionLength.y));
      // Drawn once per run, so all items on the same straight share one sideways shift.
      const float shift = Random::Range(-itemDropOffset, itemDropOffset);
      for (int i = 0; i < length; ++i) {
        GameObject* piece = Instantiate(roadStraight);
        if (!piece) return;
        Transform* t = piece->transform();
        // Read again for each piece, because the previous pass has just moved the end of the road.
        Transform* last = nextRoadSection.get();
        if (roadDirection == 0.0f) {
          t->SetPosition(last->position() + Vector3(0.0f, 0.0f, size));
        } else {
          t->SetPosition(last->position() + Vector3(size, 0.0f, 0.0f));
          SetYaw(t, 90.0f);
        }
        nextRoadSection = t;
        const Vector3 at = t->position();
        if (!itemDropList.empty()) {
          if (GameObject* item = Instantiate(Pick(itemDropList))) {
            item->transform()->SetPosition(at);
            item->transform()->Translate(t->right() * shift);
          }
        }
        if (!groundDetails.empty()) {
          if (GameObject* detail = Instantiate(Pick(groundDetails))) {
            Transform* ground = groundObject.get();
            detail->transform()->SetPosition(Vector3(at.x, at.y + (ground ? ground->position().y : 0.0f), at.z));
            // Details stand at least one road size from the centre line: with size 2 and
            // detailsOffset 4 the shift is 2 to 6, or -2 to -6 on the other heading.
            const float side = roadDirection == 0.0f ? Random::Range(size, size + detailsOffset)
                                                     : Random::Range(-size, -size - detailsOffset);
            detail->transform()->Translate(t->right() * side);
          }
        }
      }
      previousWasATurn = false;
    }
  }
}

// Also hides the ad panel, so RewardResumeGame can end here and leave only the pause panel to deal
// with.
void KRVGameController::Pause() {
  isPaused = true;
  Time::SetTimeScale(0.0f);
  SetShown(pauseCanvas, true);
  SetShown(gameCanvas, false);
  SetShown(canvesgame, false);
  SetShown(adsCanvase, false);
}

void KRVGameController::Unpause() {
  isPaused = false;
  // Returns to the speed reached so far, not to 1, so levels gained before the pause still count.
  Time::SetTimeScale(gameSpeed);
  SetShown(pauseCanvas, false);
  SetShown(gameCanvas, true);
  SetShown(canvesgame, true);
  // Only the first unpause plays the effect, as a start cue. It also sets gameStart, without which
  // TurnPlayer ignores the button.
  if (!gameStart) {
    gameStart = true;
    LevelUpEffect();
  }
}

void KRVGameController::AdvanceHeading() {
  if (!turnDirections.empty()) {
    // Wraps round the list: the default 0 and 90 with index 0 gives 90, then 0 again. An empty
    // list falls back to switching between the same two headings.
    turnDirectionIndex = (turnDirectionIndex + 1) % static_cast<int>(turnDirections.size());
    turnDirection = turnDirections[static_cast<std::size_t>(turnDirectionIndex)];
  } else {
    turnDirection = turnDirection == 0.0f ? 90.0f : 0.0f;
  }
}

void KRVGameController::TurnPlayer() {
  Transform* car = ActivePlayer();
  // The heading may advance only when a car is there to receive it, or turnDirection would drift
  // from the way the car really faces.
  if (!gameStart || isPaused || !car) return;
  AdvanceHeading();
  car->gameObject()->SendMessage("SetTurn", static_cast<double>(turnDirection));
}

void KRVGameController::GameOver(float delay) { StartCoroutine(GameOverRoutine(delay)); }

void KRVGameController::GameMainOver() { GameOver(0.0f); }

Routine KRVGameController::GameOverRoutine(float delay) {
  co_await WaitForSeconds{delay};
  isGameOver = true;
  SetShown(canvesgame, false);
  if (gameOverCanvas.get()) {
    // A reference, so the changes below reach the shared counter. At 1 the game over panel shows
    // and the count becomes 2; the next game over shows the ad panel and sets 3, which moves past
    // the test. A count of 0 stays 0 here, and it is BackTOSelectGameScene that raises it.
    int& count = LittleGameData::Game_Car_Ads_Num.get();
    if (count == 2) {
      SetShown(adsCanvase, true);
      SetShown(gameCanvas, false);
      count = 3;
      // Stops the game behind the ad panel while the player decides; the other branch leaves time
      // running.
      isPaused = true;
      Time::SetTimeScale(0.0f);
    } else {
      SetShown(gameOverCanvas, true);
      SetShown(gameCanvas, false);
      if (count != 0) ++count;
    }
    SetLabel(youscore, score);
    SetLabel(youcoin, coin);
  }
  PlaySound(soundGameOver);
}

void KRVGameController::BackTOSelectGameScene() {
  if (!exit_.First()) return;
  // When the offer is taken, leaving is put off until AdsCall is told that it has closed;
  // otherwise the exit happens at once.
  if (exit_.Offer(this, &KRVGameController::AdsCall, true)) {
    ++LittleGameData::Game_Car_Ads_Num;
    return;
  }
  ExitLittleGame();
}

void KRVGameController::AdsCall() {
  if (exit_.Closed(this, &KRVGameController::AdsCall)) ExitLittleGame();
}

void KRVGameController::ExitLittleGame() {
  // The coins are paid before the scene change is requested.
  EarnCoin();
  SceneManager::LoadScene("SelectLittleGameScene");
}

void KRVGameController::EarnCoin() {
  if (SceneStatusController* status = SceneStatusController::GetSingleton()) status->ChangeCurrentCoin(coin);
}

void KRVGameController::Restart() {
  if (!exit_.First()) return;
  SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

// Unlike Restart, this also pays the coins of the run.
void KRVGameController::GameMainRestart() {
  if (!exit_.First()) return;
  SceneManager::LoadScene(SceneManager::GetActiveScene().name);
  EarnCoin();
}

void KRVGameController::MainMenu() {
  if (!exit_.First()) return;
  SceneManager::LoadScene(mainMenuLevelName);
}

void KRVGameController::ShowRewardedAd() {
  MobileAdsManager* ads = MobileAdsManager::Instance->get();
  if (!ads || !ads->IsRewardedVideoReady()) return;
  // Marks the video as requested here, so that OnVideoAdFinished does not grant a continue for one
  // shown for another purpose.
  ShowAdsVideo = true;
  VideoAds::Current().Show(VideoAds::kRewardedVideo);
}

void KRVGameController::OnVideoAdFinished(const std::string&, VideoAdResult showResult) {
  if (showResult == VideoAdResult::Failed) Debug::LogWarning("The ad did not finish due to an error.");
  else if (showResult == VideoAdResult::Finished && ShowAdsVideo) RewardResumeGame();
  ShowAdsVideo = false;
}

// Continues the same run with score, coins and speed kept. The car is switched back on and sent
// the next heading in the cycle, the tagged crash object is removed, and the final Pause makes the
// player resume by hand. gameStart is still set, so the start cue does not repeat.
void KRVGameController::RewardResumeGame() {
  AdvanceHeading();
  isGameOver = false;  // the named buttons resume and turn again after a continue
  if (Transform* car = ActivePlayer()) {
    car->gameObject()->SetActive(true);
    car->gameObject()->SendMessage("SetRestartposition", static_cast<double>(turnDirection));
  }
  if (GameObject* crash = GameObject::FindWithTag("PLayerCrash")) Object::Destroy(crash);
  Pause();
}

// Turning the ad down leads to the ordinary game over panel. isGameOver stays set, so the confirm
// button restarts from there.
void KRVGameController::VedioAdsClose() {
  SetShown(adsCanvase, false);
  SetShown(gameOverCanvas, true);
}
