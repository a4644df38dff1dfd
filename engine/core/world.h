#pragma once

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

class AsyncOperation;

// An engine area that takes part in the frame (physics, animation, audio, rendering data...).
// One instance per world, made on first use through World::System<T>().
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void FixedStep() {}                                // step 4, after FixedUpdate
  virtual void Advance(float /*scaledDt*/, float /*unscaledDt*/) {}  // step 7
  virtual void Visibility() {}                               // step 9
  virtual void BeginGuiPass(int /*pass*/) {}                  // step 10, before each OnGUI walk
  virtual int GuiPassCount() { return 0; }                   // extra passes this system asks for
  virtual void ObjectDestroyed(GameObject*) {}               // before an object stops existing
};

// One headless game world: its objects, frame, clocks, routines, input and scene state.
// Making a world makes it current; game code reaches it through the static facades.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  // Runs one frame of `dt` seconds of real time (see docs/engine.md for the thirteen steps).
  void Step(float dt);

  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  RoutineScheduler& routines() { return routines_; }
  InputState& input() { return input_; }

  GameObject* CreateGameObject(std::string name);
  void Destroy(Object* object, float delay);
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(Object* object);
  // Live objects in creation order (destroyed-but-not-yet-flushed ones included).
  const std::list<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // While building, new components are not woken; the outermost EndBuild wakes them in creation order.
  void BeginBuild() { ++building_; }
  void EndBuild();
  bool building() const { return building_ > 0; }

  // Scenes.
  bool LoadSceneNow(std::string_view name);
  void RequestScene(std::string_view name);
  std::shared_ptr<AsyncOperation> RequestSceneAsync(std::string_view name);
  const std::string& activeSceneName() const { return activeScene_; }
  std::function<void(const std::string&)> onSceneLoaded;

  // Delayed calls by name.
  void AddInvoke(Behaviour* owner, std::string name, float delay, float repeatRate);
  void CancelInvokes(const Behaviour* owner, std::string_view name = {});
  bool HasInvoke(const Behaviour* owner, std::string_view name = {}) const;

  template <class S> S& System() {
    auto it = systemIndex_.find(std::type_index(typeid(S)));
    if (it != systemIndex_.end()) return static_cast<S&>(*systems_[it->second]);
    systems_.push_back(std::make_unique<S>());
    systemIndex_.emplace(std::type_index(typeid(S)), systems_.size() - 1);
    return static_cast<S&>(*systems_.back());
  }
  template <class S> S* FindSystem() const {
    auto it = systemIndex_.find(std::type_index(typeid(S)));
    return it == systemIndex_.end() ? nullptr : static_cast<S*>(systems_[it->second].get());
  }

  // Called by GameObject and Behaviour.
  void Register(Behaviour* b);
  void Awaken(Behaviour* b);
  void RefreshEffective(Behaviour* b);
  void ObjectDeactivated(GameObject* go);

  // The GUI pass being walked now (0 before any), and how many this frame has.
  int guiPass() const { return guiPass_; }
  int guiPassCount() const { return guiPassCount_; }

  template <class T> T* FindObjectOfType() const {
    for (const auto& go : objects_) {
      if (!go->activeInHierarchy()) continue;
      if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T> std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (const auto& go : objects_) {
      if (!go->activeInHierarchy()) continue;
      for (T* t : go->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }

 private:
  struct Invoke {
    Behaviour* owner;
    std::string name;
    double start;
    float delay;
    float repeatRate;  // below 0: once
    std::int64_t frame;
    bool dead;
  };
  struct DelayedDestroy {
    ObjectRef target;
    double start;
    float delay;
  };

  void RunStarts();
  void RunFixedSteps();
  void RunInvokes();
  void RunGui();
  void Walk(std::vector<Behaviour*>& list, void (Behaviour::*callback)());
  void RebuildLists();
  void FlushDestroyed();
  void FlushDestroyQueue();
  void DestroyTree(GameObject* go);
  void DestroyChildren(GameObject* go);
  void DestroyComponent(Component* c);
  void TearDown(Behaviour* b);
  void FreeObject(GameObject* go);
  void FreeComponent(Component* c);
  void Forget(Component* c);
  bool DestroyOldScene();
  void SwitchScene(std::string name);

  TimeState time_;
  RoutineScheduler routines_{time_};
  InputState input_;

  std::list<std::unique_ptr<GameObject>> objects_;  // a list: an object leaves it in constant time
  std::vector<Behaviour*> behaviours_;   // registration order
  std::vector<Behaviour*> pendingStart_;
  std::vector<Handle<Behaviour>> buildPending_;
  std::vector<Behaviour*> updateList_, lateUpdateList_, fixedUpdateList_, guiList_;
  bool listsDirty_ = true;
  int walking_ = 0;
  int building_ = 0;
  std::uint64_t nextSequence_ = 1;

  std::vector<Invoke> invokes_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<ObjectRef> destroyQueue_;
  bool destroyPending_ = false;

  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unordered_map<std::type_index, std::size_t> systemIndex_;
  int guiPass_ = 0;
  int guiPassCount_ = 0;

  std::string activeScene_;
  std::string pendingScene_;
  bool scenePending_ = false;
  std::shared_ptr<AsyncOperation> asyncLoad_;

  World* previous_ = nullptr;
};

template <class T> T* FindObjectOfType() { return World::Current().FindObjectOfType<T>(); }
template <class T> std::vector<T*> FindObjectsOfType() { return World::Current().FindObjectsOfType<T>(); }
