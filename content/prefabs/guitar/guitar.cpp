#include "content/prefabs/prefabs.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "minigames/guitar/control_input.h"
#include "minigames/guitar/keyboard_control.h"
#include "minigames/guitar/string_button.h"
#include "minigames/guitar/touch_control.h"

#include <array>
#include <memory>
#include <string>

namespace {

struct StringLook {
  Color color;
  KeyCode key;
  const char* label;
};

const std::array<StringLook, 5> kStrings = {{{Color(0.0f, 0.8f, 0.0f), KeyCode::A, "A"},
                                             {Color(0.9f, 0.0f, 0.0f), KeyCode::S, "S"},
                                             {Color(1.0f, 0.9f, 0.0f), KeyCode::D, "D"},
                                             {Color(0.0f, 0.3f, 1.0f), KeyCode::F, "F"},
                                             {Color(1.0f, 0.5f, 0.0f), KeyCode::G, "G"}}};

GameObject* Child(const std::string& name, Transform* parent, Vector3 at) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetParent(parent, false);
  go->transform()->SetLocalPosition(at);
  return go;
}

// A string's button at the hit zone: its paddle (down while released), socket, light (off while released),
// key label and two effects. Paddle and socket have materials of their own, so colouring one string's
// leaves the others'.
void MakeStringButton(int index, Transform* guitar) {
  const StringLook& look = kStrings[static_cast<std::size_t>(index)];
  GameObject* button = Child("StringButton" + std::to_string(index + 1), guitar,
                             Vector3(static_cast<float>(index) - 2.0f, 0.0f, 1.675f));
  auto* sb = button->AddComponent<StringButton>();
  sb->Color = look.color;
  sb->Key = look.key;
  button->AddComponent<BoxCollider>()->SetSize(Vector3(0.9f, 0.4f, 1.2f));
  for (const char* part : {"Paddle", "Socket"}) {
    GameObject* go = Child(part, button->transform(), Vector3(0.0f, part[0] == 'P' ? -0.06f : -0.1f, 0.0f));
    auto material = std::make_shared<Material>(std::string("String") + part);
    material->SetColor(look.color);
    go->AddComponent<Renderer>()->SetSharedMaterials({material});
  }
  auto* light = Child("Light", button->transform(), Vector3(0.0f, 0.5f, 0.0f))->AddComponent<Light>();
  light->SetColor(look.color);
  light->SetEnabled(false);
  GameObject* label = Child("KeyCode Label", button->transform(), Vector3(0.0f, 0.05f, -0.6f));
  label->AddComponent<Renderer>()->SetSharedMaterials({std::make_shared<Material>("KeyLabel")});
  label->AddComponent<TextMesh>()->SetText(look.label);
  Child("Flame", button->transform(), Vector3::zero())->AddComponent<ParticleSystem>();
  Child("Sparks", button->transform(), Vector3::zero())->AddComponent<ParticleSystem>();
}

// The guitar's inputs and its five string buttons "StringButton1" to "StringButton5" on the keys A, S, D, F
// and G.
GameObject* BuildGuitar() {
  GameObject* guitar = GameObject::Create("Guitar");
  guitar->AddComponent<ControlInput>();
  guitar->AddComponent<KeyboardControl>();
  guitar->AddComponent<TouchControl>();
  for (int i = 0; i < 5; ++i) MakeStringButton(i, guitar->transform());
  return guitar;
}

}  // namespace

// The strings' colours, also the gameplay's, so a scene's strings start as authored.
Color GuitarStringColor(int index) { return kStrings[static_cast<std::size_t>(index)].color; }

void RegisterGuitarPrefab() { Prefab::Register("Guitar", BuildGuitar); }
