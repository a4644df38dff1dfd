#include "engine/core/world.h"

#include "engine/debug/log.h"
#include "engine/imgui/gui.h"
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
    DestroyTree(objects_.front()->transform()->root()->gameObject());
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
  go->place_ = std::prev(objects_.end());
  go->sequence_ = nextSequence_++;
  return go;
}

void World::Register(Behaviour* b) {
  b->sequence_ = nextSequence_++;
  b->registryIndex_ = static_cast<std::uint32_t>(behaviours_.size());
  behaviours_.push_back(b);
  b->startIndex_ = static_cast<std::uint32_t>(pendingStart_.size());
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

// Something whose teardown has begun is left to it: destroying it again, even from its own OnDestroy, does nothing.
void World::DestroyImmediate(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyTree(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (!c->tearingDown_ && !c->gameObject()->tearingDown_) DestroyComponent(c);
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
// A child attached during the teardown goes with the object.
void World::DestroyTree(GameObject* go) {
  if (go->tearingDown_) return;
  go->tearingDown_ = true;
  go->markedForDestroy_ = true;
  DestroyChildren(go);
  // Components added by an OnDestroy join this walk; one already in its own teardown is left to it.
  for (std::size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (c->tearingDown_) continue;
    if (auto* b = dynamic_cast<Behaviour*>(c)) TearDown(b);
    else c->tearingDown_ = true;
  }
  DestroyChildren(go);
  if (go->pinned_ > 0) go->freeWhenUnpinned_ = true;
  else FreeObject(go);
}

void World::DestroyChildren(GameObject* go) {
  std::vector<Handle<GameObject>> going;
  for (;;) {
    going.clear();
    for (Transform* child : go->transform()->children()) {
      if (!child->gameObject()->tearingDown_) going.emplace_back(child->gameObject());
    }
    if (going.empty()) return;
    for (const Handle<GameObject>& h : going) {
      GameObject* child = h.get();
      if (child && child->transform()->parent() == go->transform()) DestroyTree(child);
    }
  }
}

void World::TearDown(Behaviour* b) {
  b->tearingDown_ = true;
  b->markedForDestroy_ = true;
  routines_.StopAll(b);
  if (b->scheduledInvoke_) CancelInvokes(b);
  if (b->effective_) {
    b->effective_ = false;
    b->OnDisable();
  }
  if (b->awoken_) b->OnDestroy();
}

// One component alone. Its object stays until its callbacks are over, even if destroyed from them.
void World::DestroyComponent(Component* c) {
  GameObject* go = c->gameObject();
  c->tearingDown_ = true;
  c->markedForDestroy_ = true;
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    ++go->pinned_;
    TearDown(b);
    --go->pinned_;
  }
  FreeComponent(c);
  if (go->pinned_ == 0 && go->freeWhenUnpinned_) FreeObject(go);
}

void World::Forget(Component* c) {
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    routines_.StopAll(b);
    if (b->scheduledInvoke_) CancelInvokes(b);
    // Blank the entries: a walk in progress may hold these lists; the next rebuild drops the blanks.
    auto blank = [b](std::vector<Behaviour*>& list, std::uint32_t i) {
      if (i < list.size() && list[i] == b) list[i] = nullptr;
    };
    blank(behaviours_, b->registryIndex_);
    blank(pendingStart_, b->startIndex_);
    blank(updateList_, b->listIndex_[0]);
    blank(lateUpdateList_, b->listIndex_[1]);
    blank(fixedUpdateList_, b->listIndex_[2]);
    blank(guiList_, b->listIndex_[3]);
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
  // Only children still in their own teardown are left; they finish it as roots.
  for (Transform* child : go->transform()->children()) child->parent_ = nullptr;
  std::unique_ptr<GameObject> owned = std::move(*go->place_);
  objects_.erase(go->place_);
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
  FlushDestroyQueue();
}

void World::FlushDestroyQueue() {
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
        for (Transform* p = go->transform()->parent(); p && !ancestorGoes; p = p->parent()) {
          ancestorGoes = p->gameObject()->markedForDestroy_;
        }
        if (!ancestorGoes) DestroyTree(go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (!c->tearingDown_ && !c->gameObject()->markedForDestroy_) DestroyComponent(c);
      }
    }
  }
}

// ---- The frame ----

void World::RebuildLists() {
  listsDirty_ = false;
  std::size_t kept = 0;
  for (Behaviour* b : behaviours_) {
    if (!b) continue;
    b->registryIndex_ = static_cast<std::uint32_t>(kept);
    behaviours_[kept++] = b;
  }
  behaviours_.resize(kept);
  auto build = [this](std::vector<Behaviour*>& list, bool Behaviour::*flag, int which) {
    list.clear();
    for (Behaviour* b : behaviours_) {
      if (b->*flag) list.push_back(b);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const Behaviour* a, const Behaviour* b) { return a->executionOrder_ < b->executionOrder_; });
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->listIndex_[which] = static_cast<std::uint32_t>(i);
  };
  build(updateList_, &Behaviour::hasUpdate_, 0);
  build(lateUpdateList_, &Behaviour::hasLateUpdate_, 1);
  build(fixedUpdateList_, &Behaviour::hasFixedUpdate_, 2);
  build(guiList_, &Behaviour::hasOnGUI_, 3);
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
    // One marked for destruction, or on a marked object, goes at the flush without ever starting, so it
    // never updates either.
    if (b->effective_ && !b->started_ && !b->markedForDestroy_ && !b->gameObject()->markedForDestroy_) {
      b->started_ = true;
      b->Start();
    }
  }
  // Keep those that did not start yet, and those added while starting, in registration order.
  std::size_t kept = 0;
  for (Behaviour* b : pendingStart_) {
    if (!b || b->started_) continue;
    b->startIndex_ = static_cast<std::uint32_t>(kept);
    pendingStart_[kept++] = b;
  }
  pendingStart_.resize(kept);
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
  // One layout pass, one pass per extra request of the GUI systems (pointer events), one repaint pass. The
  // immediate-mode GUI is there from the first frame with an OnGUI, so it sees that frame's pointer.
  if (listsDirty_ && walking_ == 0) RebuildLists();
  if (!guiList_.empty()) System<GUISystem>();
  int extra = 0;
  for (auto& s : systems_) extra += s->GuiPassCount();
  const int passes = 2 + extra;
  guiPassCount_ = passes;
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
    // A request made during the switch (from an OnDestroy, say) is the next frame's.
    scenePending_ = false;
    std::string name;
    name.swap(pendingScene_);
    SwitchScene(std::move(name));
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

void World::SwitchScene(std::string name) {
  const SceneManager::Builder* found = SceneManager::FindBuilder(name);
  if (!found) {
    Debug::LogError("Scene '" + name + "' is not in the build");
    return;
  }
  const SceneManager::Builder builder = *found;  // the registry may change from an OnDestroy
  // The old scene goes first, with whatever its OnDestroy makes or destroys.
  while (DestroyOldScene()) {
  }
  activeScene_ = name;
  BeginBuild();
  builder();
  EndBuild();
  if (onSceneLoaded) onSceneLoaded(name);
}

// One pass: every root not kept across loads, in creation order, then what their teardown destroyed.
// False once a pass found nothing to do.
bool World::DestroyOldScene() {
  std::vector<Handle<GameObject>> roots;
  for (const auto& go : objects_) {
    if (!go->transform()->parent() && !go->persistent_ && !go->tearingDown_) {
      go->markedForDestroy_ = true;
      roots.emplace_back(go.get());
    }
  }
  for (const Handle<GameObject>& h : roots) {
    GameObject* go = h.get();
    if (!go) continue;
    if (!go->transform()->parent()) DestroyTree(go);
    else if (!go->tearingDown_) go->markedForDestroy_ = false;  // moved under another root: it shares that one's fate
  }
  if (!roots.empty()) return true;
  if (!destroyPending_) return false;
  FlushDestroyQueue();
  return true;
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
