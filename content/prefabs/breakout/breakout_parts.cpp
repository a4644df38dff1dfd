/*
 * Builds the parts that the breakout prefabs share. A plain box with a collider and a renderer is
 * the base of every block, which then gains its animation, sound, colour and block components.
 * Power-ups are put together separately, because the ball and paddle must pass through their
 * collider instead of bouncing off it. Nothing here sets a parent or a position.
 */
#include "content/prefabs/breakout/breakout_parts.h"

#include "content/audio/breakout_sounds.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physic_material.h"
#include "engine/render/renderer.h"
#include "minigames/breakout/block.h"
#include "minigames/breakout/effects.h"
#include "minigames/breakout/power_ups.h"

std::shared_ptr<PhysicMaterial> BreakoutBallMaterial() {
  auto m = std::make_shared<PhysicMaterial>("Ball");
  m->bounciness = 1.0f;
  m->dynamicFriction = m->staticFriction = 0.0f;
  // Maximum and Minimum let the ball's own values win: a bounciness of 1 against a wall's 0 gives
  // 1, and a friction of 0 against 0.6 gives 0.
  m->bounceCombine = PhysicMaterialCombine::Maximum;
  m->frictionCombine = PhysicMaterialCombine::Minimum;
  return m;
}

GameObject* MakeBreakoutBox(const std::string& name, Vector3 size) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<BoxCollider>()->SetSize(size);
  auto* r = go->AddComponent<Renderer>();
  r->SetLocalBounds(Bounds(Vector3::zero(), size));
  r->SetSharedMaterials({std::make_shared<Material>(name)});
  return go;
}

GameObject* MakeBreakoutBlock(const std::string& name) {
  GameObject* go = MakeBreakoutBox(name, Vector3(3.0f, 1.0f, 1.5f));
  AnimationClip woggle("Woggle", 0.5f);
  // The swings shrink from 12 to -9 to 5 degrees about the vertical axis, and the last key is the
  // identity, so the block ends up straight again.
  woggle.rotationKeys = {{0.0f, Quaternion::identity()},   {0.125f, Quaternion::Euler(0, 12, 0)},
                         {0.25f, Quaternion::Euler(0, -9, 0)}, {0.375f, Quaternion::Euler(0, 5, 0)},
                         {0.5f, Quaternion::identity()}};
  go->AddComponent<Animation>()->AddClip(woggle);
  go->AddComponent<AudioSource>()->SetPlayOnAwake(false);
  go->AddComponent<PlaySoundOnHit_Pitch>()->Sound = GetBreakoutSounds().hit;
  go->AddComponent<RandomColor>();
  go->AddComponent<Block>();
  return go;
}

template <class T>
T* MakeBreakoutPowerUp(const std::string& name) {
  GameObject* go = GameObject::Create(name);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(Vector3(1.5f, 1.0f, 1.5f));
  box->SetIsTrigger(true);
  auto* r = go->AddComponent<Renderer>();
  r->SetLocalBounds(Bounds(Vector3::zero(), Vector3(1.5f, 1.0f, 1.5f)));
  r->SetSharedMaterials({std::make_shared<Material>(name)});
  go->AddComponent<AudioSource>();
  T* power = go->AddComponent<T>();
  power->Sound = GetBreakoutSounds().pickup;
  return power;
}

// The template's body is visible only in this file, so a new power-up type needs its own line
// here, or its prefab will not link.
template ChangeSize* MakeBreakoutPowerUp<ChangeSize>(const std::string&);
template ChangeSpeed* MakeBreakoutPowerUp<ChangeSpeed>(const std::string&);
template ExtraBall* MakeBreakoutPowerUp<ExtraBall>(const std::string&);
