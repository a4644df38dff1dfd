#include "content/audio/breakout_sounds.h"
#include "content/prefabs/breakout/breakout_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "minigames/breakout/ball.h"
#include "minigames/breakout/block.h"
#include "minigames/breakout/effects.h"

namespace {

// "Paddle": a kinematic box 5 wide that the pointer moves; every ball on it bursts particles and resets the
// combo.
GameObject* BuildPaddle() {
  GameObject* go = MakeBreakoutBox("Paddle", Vector3(5.0f, 1.0f, 1.0f));
  go->AddComponent<Rigidbody>()->SetIsKinematic(true);
  go->AddComponent<ParticleSystem>();
  go->AddComponent<EmitParticlesOnHit>();
  go->AddComponent<AudioSource>()->SetPlayOnAwake(false);
  go->AddComponent<PlaySoundOnHit_Simple>()->Sound = GetBreakoutSounds().hit;
  go->AddComponent<ScreenShakerNotifier>();
  go->AddComponent<Paddle>();
  return go;
}

}  // namespace

void RegisterPaddlePrefab() { Prefab::Register("Paddle", BuildPaddle); }
