#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// An asynchronous scene load. Progress climbs to 0.9 over three frames and holds there until
// activation is allowed; the switch then happens at the end of that frame and the load is done.
class AsyncOperation {
 public:
  float progress() const { return done_ ? 1.0f : kStages[stage_]; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allow_; }
  void SetAllowSceneActivation(bool allow) { allow_ = allow; }
  const std::string& sceneName() const { return scene_; }

 private:
  friend class World;
  static constexpr float kStages[4] = {0.0f, 0.3f, 0.6f, 0.9f};
  explicit AsyncOperation(std::string scene) : scene_(std::move(scene)) {}
  // One frame of loading; true when the switch should happen now.
  bool Advance() {
    if (stage_ < 3) ++stage_;
    return stage_ == 3 && allow_;
  }
  void MarkDone() { done_ = true; }

  std::string scene_;
  int stage_ = 0;
  bool allow_ = true;
  bool done_ = false;
};

struct Scene {
  std::string name;
  int buildIndex = -1;
  bool IsValid() const { return buildIndex >= 0; }
};

// The build's scenes: names mapped to builders, in build order; the first is where a normal start begins.
class SceneManager {
 public:
  using Builder = std::function<void()>;

  // Adds a scene at the end of the build, or replaces the builder of a scene of that name.
  static void Register(std::string name, Builder builder);
  // Empties the build (part of a fresh process state; content registers its scenes again).
  static void ClearRegistry();
  static const Builder* FindBuilder(std::string_view name);
  static int sceneCountInBuildSettings();
  static std::string SceneNameAt(int buildIndex);

  // Requests a switch at the end of this frame. An unknown or empty name logs an error and changes nothing.
  static void LoadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static Scene GetActiveScene();
};
