#pragma once

#include "core/audio_manager.h"
#include "core/gl_ani_controller.h"
#include "core/pet_data.h"
#include "core/pet_state.h"
#include "core/pet_status_controller.h"
#include "core/repeat_state_machine.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/follow_camera_rig.h"
#include "home/cat5_ai.h"
#include "home/pet_move.h"
#include "home/pet_touch.h"
#include "home/swap_tex.h"
#include "screens/ui_panel_pet_state.h"
#include "tests/support/headless_test.h"

#include <string>
#include <vector>

// A face that records the faces it is given.
class RecordingFace : public Swap_Tex {
 public:
  std::vector<int> faces;
  void SetCurrentFace(int tag) override { faces.push_back(tag); }
};

// Puts a recording face in place of the face of a cat made from the "Cat" prefab, before the cat wakes.
RecordingFace* RecordFace(GameObject* cat);

// The game's cat "CatAA" (its face recording), in a scene of the game's prefabs: the status controller, the
// follow-camera rig and its "Camera", the room camera and the audio manager, with recording state panels. The
// scene is loaded by the home scenes' names, so the yard's trigger rule can be seen.
class PetSceneTest : public HeadlessTest {
 protected:
  struct Cat {
    GameObject* root = nullptr;
    PetData* data = nullptr;
    PetState* state = nullptr;
    Cat5_AI* ai = nullptr;
    PetMove* move = nullptr;
    PetTouch* touch = nullptr;
    GLAniController* ani = nullptr;
    NavMeshAgent* nav = nullptr;
    RepeatStateMachine* repeat = nullptr;
    AudioSource* voice = nullptr;
    Animator* animator = nullptr;
    RecordingFace* face = nullptr;
    std::vector<SphereCollider*> spheres;
  };

  void SetUp() override;
  // Loads the test scene under this name (it must be a scene name the game knows).
  void Enter(const std::string& sceneName);

  PetStatusController* pets() const { return PetStatusController::s_singleton->get(); }
  FollowCameraRig* rig() const { return rig_; }
  Transform* lens() const { return lens_; }
  AudioSource* effects() const { return effects_; }
  AudioSource* music() const { return music_; }
  GameObject* groundCamera() const { return ground_; }
  GameObject* roleCamera() const { return role_; }
  UIPanelpetState* needsPanel() const { return needs_; }

  Cat cat;

 private:
  void Build();
  FollowCameraRig* rig_ = nullptr;
  Transform* lens_ = nullptr;
  AudioSource* effects_ = nullptr;
  AudioSource* music_ = nullptr;
  GameObject* ground_ = nullptr;
  GameObject* role_ = nullptr;
  UIPanelpetState* needs_ = nullptr;
};
