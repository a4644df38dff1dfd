#include "engine/core/world.h"

#include "engine/debug/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/device_clock.h"

#include <algorithm>

namespace {
World* g_current = nullptr;

bool Elapsed(double now, double start, float delay) { return static_cast<float>(now - start) >= delay; }
}  // namespace

World::World() : previous_(g_current) { g_current = this; }

World::~World() {
  World* saved = g_current;
  g_current = this;
  // Everything goes as at a scene switch, persistent objects included, root by root in creation order.
  for (int guard = 0; !objects_.empty() && guard < 100000; ++guard) {
    GameObject* root = objects_.front()->transform()->root()->gameObject();
    root->markedForDestroy_ = true;
    DestroyTree(root);
  }
  objects_.clear();
  systems_.clear();
  g_current = saved == this ? previous_ : saved;
}

World& World::Current() {
  if (!g_current) {
    static World fallback;  // a world made on demand for code that runs outside any
    return fallback;
  }
  return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

// ---- Objects ----

GameObject* World::CreateGameObject(std::string name) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(this, std::move(name))));
  GameObject* go = objects_.back().get();
  go->sequence_ = nextSequence_++;
  return go;
}

void World::Register(Behaviour* b) {
  b->sequence_ = nextSequence_++;
  behaviours_.push_back(b);
  pendingStart_.push_back(b);
  listsDirty_ = true;
  if (building_ > 0) buildPending_.emplace_back(b);
  else Awaken(b);
}

void World::Awaken(Behaviour* b) {
  if (b->awoken_ || !b->gameObject()->activeInHierarchy()) return;
  b->awoken_ = true;
  b->Awake();
  RefreshEffective(b);
}

// Fires OnEnable/OnDisable on a real change of the effective state only.
void World::RefreshEffective(Behaviour* b) {
  const bool now = b->awoken_ && b->enabled_ && b->gameObject()->activeInHierarchy() && !b->markedForDestroy();
  if (now == b->effective_) return;
  b->effective_ = now;
  if (now) b->OnEnable();
  else b->OnDisable();
}

void World::ObjectDeactivated(GameObject* go) {
  for (const auto& c : go->components()) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
      routines_.StopAll(b);
      CancelInvokes(b);
    }
  }
}

void World::EndBuild() {
  if (building_ == 0 || --building_ > 0) return;
  std::vector<Handle<Behaviour>> pending;
  pending.swap(buildPending_);
  for (const Handle<Behaviour>& h : pending) {
    if (Behaviour* b = h.get()) Awaken(b);  // one destroyed meanwhile reads absent
  }
}

void World::Destroy(Object* object, float delay) {
  if (!object) return;
  if (delay > 0.0f) {
    delayedDestroys_.push_back(DelayedDestroy{object->ref(), time_.time, delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->markedForDestroy_) return;
    go->markedForDestroy_ = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->markedForDestroy_) return;
    c->markedForDestroy_ = true;
  } else {
    return;  // a transform goes with its object
  }
  destroyQueue_.push_back(object->ref());
  destroyPending_ = true;
}

void World::DestroyImmediate(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    go->markedForDestroy_ = true;
    DestroyTree(go);
  } else if (auto* b = dynamic_cast<Behaviour*>(object)) {
    b->markedForDestroy_ = true;
    RefreshEffective(b);
    if (b->awoken_) b->OnDestroy();
    FreeComponent(b);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    c->markedForDestroy_ = true;
    FreeComponent(c);
  }
}

void World::DontDestroyOnLoad(Object* object) {
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (!go) {
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    else if (auto* t = dynamic_cast<Transform*>(object)) go = t->gameObject();
  }
  if (go) go->transform()->root()->gameObject()->persistent_ = true;
}

// Children first: each object's components get OnDisable and OnDestroy after those of its children.
void World::DestroyTree(GameObject* go) {
  Handle<GameObject> keep(go);
  const std::vector<Transform*> children = go->transform()->children();
  for (Transform* child : children) {
    if (child->gameObject()) {
      child->gameObject()->markedForDestroy_ = true;
      DestroyTree(child->gameObject());
    }
  }
  if (!keep) return;
  for (std::size_t i = 0; i < go->components_.size(); ++i) {
    if (auto* b = dynamic_cast<Behaviour*>(go->components_[i].get())) {
      routines_.StopAll(b);
      CancelInvokes(b);
      const bool wasEffective = b->effective_;
      b->effective_ = false;
      if (wasEffective) b->OnDisable();
      if (b->awoken_) b->OnDestroy();
    }
  }
  FreeObject(go);
}

void World::Forget(Component* c) {
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    routines_.StopAll(b);
    CancelInvokes(b);
    auto erase = [b](std::vector<Behaviour*>& v) { v.erase(std::remove(v.begin(), v.end(), b), v.end()); };
    erase(behaviours_);
    // The start list may be mid-walk: blank the entry, RunStarts drops it.
    std::replace(pendingStart_.begin(), pendingStart_.end(), b, static_cast<Behaviour*>(nullptr));
    // A walk in progress holds these lists: blank the entry instead of moving the others.
    for (auto* list : {&updateList_, &lateUpdateList_, &fixedUpdateList_, &guiList_}) {
      std::replace(list->begin(), list->end(), b, static_cast<Behaviour*>(nullptr));
    }
    listsDirty_ = true;
  }
}

void World::FreeComponent(Component* c) {
  Forget(c);
  auto& comps = c->gameObject()->components_;
  comps.erase(std::remove_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; }), comps.end());
}

void World::FreeObject(GameObject* go) {
  for (auto& s : systems_) s->ObjectDestroyed(go);
  for (auto& c : go->components_) Forget(c.get());
  if (Transform* parent = go->transform()->parent()) parent->RemoveChild(go->transform());
  for (Transform* child : go->transform()->children()) child->parent_ = nullptr;
  auto it = std::find_if(objects_.begin(), objects_.end(), [go](const auto& p) { return p.get() == go; });
  if (it != objects_.end()) {
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
  }
}

void World::FlushDestroyed() {
  if (!delayedDestroys_.empty()) {
    const double now = time_.time;
    std::vector<DelayedDestroy> due;
    auto it = std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(), [&](const DelayedDestroy& d) {
      if (!Elapsed(now, d.start, d.delay)) return false;
      due.push_back(d);
      return true;
    });
    delayedDestroys_.erase(it, delayedDestroys_.end());
    for (const auto& d : due) Destroy(Object::Resolve(d.target), 0.0f);
  }
  // OnDestroy may destroy more; those go in the same flush.
  for (int round = 0; destroyPending_ && round < 64; ++round) {
    destroyPending_ = false;
    std::vector<ObjectRef> queue;
    queue.swap(destroyQueue_);
    for (const ObjectRef& ref : queue) {
      Object* o = Object::Resolve(ref);
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        // An object whose ancestor also goes is handled with that ancestor's tree.
        bool ancestorGoes = false;
        for (Transform* p = go->transform()->parent(); p; p = p->parent()) {
          if (p->gameObject()->markedForDestroy_) ancestorGoes = true;
        }
        if (!ancestorGoes) DestroyTree(go);
      } else if (auto* b = dynamic_cast<Behaviour*>(o)) {
        if (b->gameObject()->markedForDestroy_) continue;
        routines_.StopAll(b);
        CancelInvokes(b);
        RefreshEffective(b);
        if (b->awoken_) b->OnDestroy();
        FreeComponent(b);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (!c->gameObject()->markedForDestroy_) FreeComponent(c);
      }
    }
  }
}

// ---- The frame ----

void World::RebuildLists() {
  listsDirty_ = false;
  auto build = [this](std::vector<Behaviour*>& list, bool Behaviour::*flag) {
    list.clear();
    for (Behaviour* b : behaviours_) {
      if (b->*flag) list.push_back(b);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const Behaviour* a, const Behaviour* b) { return a->executionOrder_ < b->executionOrder_; });
  };
  build(updateList_, &Behaviour::hasUpdate_);
  build(lateUpdateList_, &Behaviour::hasLateUpdate_);
  build(fixedUpdateList_, &Behaviour::hasFixedUpdate_);
  build(guiList_, &Behaviour::hasOnGUI_);
}

void World::Walk(std::vector<Behaviour*>& list, void (Behaviour::*callback)()) {
  if (listsDirty_ && walking_ == 0) RebuildLists();
  ++walking_;
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = list[i];
    if (b && b->effective_ && b->started_) (b->*callback)();
  }
  --walking_;
}

void World::RunStarts() {
  const std::size_t n = pendingStart_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = pendingStart_[i];
    if (!b) continue;
    if (b->effective_ && !b->started_) {
      b->started_ = true;
      b->Start();
    }
  }
  // Keep those that did not start yet, and those added while starting, in registration order.
  auto it = std::remove_if(pendingStart_.begin(), pendingStart_.end(), [](Behaviour* b) { return !b || b->started_; });
  pendingStart_.erase(it, pendingStart_.end());
}

void World::RunFixedSteps() {
  time_.fixedAccumulator += static_cast<double>(time_.deltaTime);
  const double step = static_cast<double>(time_.fixedDeltaTime);
  // A hair of slack so that steps whose sum is a whole number of fixed steps are not lost to rounding.
  while (time_.fixedAccumulator + 1e-9 >= step) {
    time_.fixedAccumulator -= step;
    time_.fixedTime += step;
    time_.inFixedStep = true;
    Walk(fixedUpdateList_, &Behaviour::FixedUpdate);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep();
    time_.inFixedStep = false;
    routines_.ResumeFixedStep();
  }
  if (time_.fixedAccumulator < 0.0) time_.fixedAccumulator = 0.0;
}

void World::RunInvokes() {
  const std::size_t n = invokes_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (invokes_[i].dead || time_.frameCount <= invokes_[i].frame) continue;
    if (!Elapsed(time_.time, invokes_[i].start, invokes_[i].delay)) continue;
    Behaviour* owner = invokes_[i].owner;
    const std::string name = invokes_[i].name;
    if (invokes_[i].repeatRate >= 0.0f) {
      // Keep the cadence of the schedule: the next call counts from when this one was due.
      invokes_[i].start += static_cast<double>(invokes_[i].delay);
      invokes_[i].delay = invokes_[i].repeatRate;
      invokes_[i].frame = time_.frameCount;
    } else {
      invokes_[i].dead = true;
    }
    if (!owner->CallMethod(name)) {
      Debug::LogError("Invoke: " + owner->name() + " has no method '" + name + "'");
      invokes_[i].dead = true;
    }
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const Invoke& v) { return v.dead; }),
                 invokes_.end());
}

void World::AddInvoke(Behaviour* owner, std::string name, float delay, float repeatRate) {
  invokes_.push_back(Invoke{owner, std::move(name), time_.time, delay < 0.0f ? 0.0f : delay, repeatRate,
                            time_.frameCount, false});
}

void World::CancelInvokes(const Behaviour* owner, std::string_view name) {
  for (auto& v : invokes_) {
    if (v.owner == owner && (name.empty() || v.name == name)) v.dead = true;
  }
}

bool World::HasInvoke(const Behaviour* owner, std::string_view name) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invoke& v) {
    return !v.dead && v.owner == owner && (name.empty() || v.name == name);
  });
}

void World::RunGui() {
  // One layout pass, one pass per extra request of the GUI systems (pointer events), one repaint pass.
  int extra = 0;
  for (auto& s : systems_) extra += s->GuiPassCount();
  const int passes = 2 + extra;
  for (int p = 0; p < passes; ++p) {
    guiPass_ = p + 1;
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginGuiPass(p);
    Walk(guiList_, &Behaviour::OnGUI);
  }
  guiPass_ = 0;
}

void World::Step(float dt) {
  World* saved = g_current;
  g_current = this;
  time_.BeginFrame(dt);                                             // 1
  DeviceClock::Advance(static_cast<double>(dt));
  input_.BeginFrame(dt);                                            // 2
  RunStarts();                                                      // 3
  RunFixedSteps();                                                  // 4
  Walk(updateList_, &Behaviour::Update);                            // 5
  routines_.ResumeDue();                                            // 6
  RunInvokes();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Advance(time_.deltaTime, dt);  // 7
  Walk(lateUpdateList_, &Behaviour::LateUpdate);                    // 8
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Visibility();  // 9
  RunGui();                                                         // 10
  routines_.ResumeEndOfFrame();                                     // 11
  FlushDestroyed();                                                 // 12
  // 13: a pending load, or an async load that may now activate.
  if (scenePending_) {
    scenePending_ = false;
    SwitchScene(pendingScene_);
  } else if (asyncLoad_) {
    std::shared_ptr<AsyncOperation> op = asyncLoad_;
    if (op->Advance()) {
      asyncLoad_.reset();
      SwitchScene(op->sceneName());
      op->MarkDone();
    }
  }
  g_current = saved;
}

// ---- Scenes ----

void World::SwitchScene(const std::string& name) {
  const SceneManager::Builder* builder = SceneManager::FindBuilder(name);
  if (!builder) {
    Debug::LogError("Scene '" + name + "' is not in the build");
    return;
  }
  // The old scene goes first: every object that is not kept across loads.
  for (auto& go : objects_) {
    if (!go->transform()->parent() && !go->persistent_) go->markedForDestroy_ = true;
  }
  for (std::size_t i = 0; i < objects_.size();) {
    GameObject* go = objects_[i].get();
    if (go->markedForDestroy_ && !go->transform()->parent()) {
      DestroyTree(go);
      i = 0;  // the vector changed under us
      continue;
    }
    ++i;
  }
  destroyQueue_.clear();
  destroyPending_ = false;
  activeScene_ = name;
  BeginBuild();
  (*builder)();
  EndBuild();
  if (onSceneLoaded) onSceneLoaded(name);
}

bool World::LoadSceneNow(std::string_view name) {
  if (!SceneManager::FindBuilder(name)) {
    Debug::LogError("Scene '" + std::string(name) + "' is not in the build");
    return false;
  }
  World* saved = g_current;
  g_current = this;
  SwitchScene(std::string(name));
  g_current = saved;
  return true;
}

void World::RequestScene(std::string_view name) {
  if (name.empty() || !SceneManager::FindBuilder(name)) {
    Debug::LogError("Scene '" + std::string(name) + "' is not in the build");
    return;
  }
  pendingScene_ = std::string(name);
  scenePending_ = true;
  asyncLoad_.reset();  // the last request of a frame wins
}

std::shared_ptr<AsyncOperation> World::RequestSceneAsync(std::string_view name) {
  if (name.empty() || !SceneManager::FindBuilder(name)) {
    Debug::LogError("Scene '" + std::string(name) + "' is not in the build");
    return nullptr;
  }
  scenePending_ = false;
  asyncLoad_ = std::shared_ptr<AsyncOperation>(new AsyncOperation(std::string(name)));
  return asyncLoad_;
}
