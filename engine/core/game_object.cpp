/*
 * Connects components, the transform tree and the world. Attaching stores a component and hands
 * behaviours to the world; a change of active flag or parent is pushed down the tree, waking or
 * refreshing behaviours on the way. The lookups then read the cached activeInHierarchy_ and never
 * walk up the parents.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"
#include "engine/debug/log.h"

GameObject::GameObject(World* world, std::string name) : world_(world), transform_(std::make_unique<Transform>(this)) {
  name_ = std::move(name);
}

GameObject::~GameObject() {
  // Components go first, so their destructors can still reach the transform.
  components_.clear();
  transform_.reset();
}

GameObject* GameObject::Create(std::string name) { return World::Current().CreateGameObject(std::move(name)); }

// The root's flag decides for the whole tree; one set on a child is ignored while it has a parent.
bool GameObject::persistent() const { return transform_->root() == transform_.get() ? persistent_ : transform_->root()->gameObject()->persistent_; }

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The owner and the list entry are set before Register, because registering may run Awake, which
  // can already ask for sibling components.
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  if (auto* b = dynamic_cast<Behaviour*>(c)) world_->Register(b);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* parent = transform_->parent();
  // A root counts as having an active parent, so its own flag alone decides.
  UpdateActiveInHierarchy(parent ? parent->gameObject()->activeInHierarchy_ : true);
}

void GameObject::ParentChanged() {
  Transform* parent = transform_->parent();
  UpdateActiveInHierarchy(parent ? parent->gameObject()->activeInHierarchy_ : true);
}

// Parents before children, and within an object its components in order.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  // Activating an object under an inactive parent gives false && true = false, which equals the
  // cached value, so none of its components are touched.
  const bool now = parentActive && activeSelf_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    Handle<GameObject> self(this);
    for (std::size_t i = 0; i < components_.size() && self; ++i) {
      if (auto* b = dynamic_cast<Behaviour*>(components_[i].get())) {
        // The first activation runs Awake; later changes only refresh the effective state. During
        // a build, waking is left to the end of the build.
        if (now && !b->awoken_ && !world_->building()) world_->Awaken(b);
        else world_->RefreshEffective(b);
      }
    }
    if (!self) return;
    if (!now) world_->ObjectDeactivated(this);
  }
  const std::vector<Transform*> children = transform_->children();
  for (Transform* child : children) child->gameObject()->UpdateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SendMessage(std::string_view methodName, MethodArg arg) {
  bool received = false;
  Handle<GameObject> self(this);
  // Receivers may add or remove components: walk a snapshot.
  std::vector<Handle<Behaviour>> receivers;
  for (const auto& c : components_) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
      if (b->methods().Find(methodName)) receivers.emplace_back(b);
    }
  }
  for (const auto& h : receivers) {
    // The call stands left of || so that it runs even after an earlier receiver answered; swapped,
    // the message would stop at the first. A receiver destroyed meanwhile resolves to null and is
    // skipped.
    if (Behaviour* b = h.get()) received = b->CallMethod(methodName, arg) || received;
  }
  if (!received) {
    Debug::LogError("SendMessage '" + std::string(methodName) + "' has no receiver on '" +
                    (self ? name() : std::string("?")) + "'");
  }
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  // "/Canvas/Panel/Ok" loses its leading slash and splits at index 6: "Canvas" must be a root, and
  // "Panel/Ok" is looked up below it. Without the leading slash, the first name may match at any
  // depth.
  const bool rooted = !nameOrPath.empty() && nameOrPath.front() == '/';
  if (rooted) nameOrPath.remove_prefix(1);
  const std::size_t slash = nameOrPath.find('/');
  const std::string_view first = nameOrPath.substr(0, slash);
  for (const auto& go : World::Current().objects()) {
    if (!go->activeInHierarchy_) continue;
    if (slash == std::string_view::npos) {
      if (go->name() == first && !rooted) return go.get();
      if (go->name() == first && rooted && !go->transform()->parent()) return go.get();
      continue;
    }
    if (go->name() != first || (rooted && go->transform()->parent())) continue;
    Transform* t = go->transform()->Find(nameOrPath.substr(slash + 1));
    // A missing or inactive target doesn't end the search: another object with the same first name
    // may still hold the path.
    if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (const auto& go : World::Current().objects()) {
    if (go->activeInHierarchy_ && go->tag_ == tag) return go.get();
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (const auto& go : World::Current().objects()) {
    if (go->activeInHierarchy_ && go->tag_ == tag) out.push_back(go.get());
  }
  return out;
}
