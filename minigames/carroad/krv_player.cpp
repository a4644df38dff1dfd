/*
 * Moves a car along its own forward axis each frame while easing its yaw and roll toward a
 * commanded heading. Start caches the transform and the tagged objects that Update, SetTurn and
 * Die use later. SetTurn and SetRestartposition just change turnDirection, and the next Update
 * acts on it. Victory halts Update through isVictorious, while Die reports to the controller and
 * then deactivates the object.
 */
#include "minigames/carroad/krv_player.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/random/random.h"
#include "engine/time/time.h"

namespace Korvale {

void KRVPlayer::RegisterMethods(MethodTable& table) {
  table.Add("SetTurn", &KRVPlayer::SetTurn);
  table.Add("SetRestartposition", &KRVPlayer::SetRestartposition);
  table.Add("Die", &KRVPlayer::Die);
  table.Add("Victory", &KRVPlayer::Victory);
}

void KRVPlayer::Start() {
  thisTransform = transform();
  gameController = GameObject::FindWithTag("GameController");
  if (!soundSourceTag.empty()) soundSource = GameObject::FindWithTag(soundSourceTag);
}

void KRVPlayer::Update() {
  Transform* t = thisTransform.get();
  if (!t || Time::timeScale() <= 0.0f || isVictorious) return;
  // At turnSpeed 100 a frame of 0.01 s or longer gives 1, a full turn at once; 0.004 s covers 0.4
  // of what is left.
  const float factor = Mathf::Clamp01(Time::deltaTime() * turnSpeed);
  Vector3 euler = t->eulerAngles();
  const float d = Mathf::DeltaAngle(euler.y, turnDirection);
  // Close to the target the heading is set exactly, since Lerp alone would keep creeping toward
  // it.
  euler.y = Mathf::Abs(d) <= kSnapAngle ? turnDirection : Mathf::Lerp(euler.y, turnDirection, factor);
  t->SetEulerAngles(euler);

  t->Translate(Vector3::forward() * (speed * Time::deltaTime()));

  Vector3 local = t->localEulerAngles();
  // Half of the turn still left becomes the roll: heading 90 with yaw at 60 leans toward 15
  // degrees, and a finished turn levels out.
  local.z = Mathf::LerpAngle(local.z, (turnDirection - euler.y) * 0.5f, factor);
  t->SetLocalEulerAngles(local);
}

void KRVPlayer::SetTurn(float direction) {
  turnDirection = direction;
  GameObject* source = soundSource.get();
  if (!source || soundTurn.empty()) return;
  if (auto* audio = source->GetComponent<AudioSource>()) {
    audio->PlayOneShot(soundTurn[static_cast<std::size_t>(Random::Range(0, static_cast<int>(soundTurn.size())))]);
  }
}

void KRVPlayer::SetRestartposition(float direction) {
  turnDirection = direction;
  Vector3 p = transform()->localPosition();
  if (direction >= 45.0f) p.z -= 1.0f;
  else p.x -= 1.0f;
  transform()->SetLocalPosition(p);
}

void KRVPlayer::Die(int) {
  if (GameObject* controller = gameController.get()) controller->SendMessage("GameOver", 2.0);
  if (!deathEffect.empty()) Instantiate(deathEffect, transform()->position(), transform()->rotation());
  gameObject()->SetActive(false);
}

void KRVPlayer::Victory() {
  isVictorious = true;
  auto* animation = GetComponent<Animation>();
  if (animation && !animationVictory.empty()) animation->Play(animationVictory);
}

}  // namespace Korvale
