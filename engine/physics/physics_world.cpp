#include "engine/physics/physics_world.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

#include <algorithm>

namespace {

bool Earlier(const Collider* x, const Collider* y) { return x->creationIndex() < y->creationIndex(); }

}  // namespace

void PhysicsWorld::CallReceivers(const Handle<Collider>& self, const Handle<Collider>& other,
                                 const std::function<void(Behaviour*)>& call) {
  Collider* s = self.get();
  if (!s || !other) return;
  GameObject* go = s->gameObject();
  if (go->markedForDestroy() || !go->activeInHierarchy()) return;
  // Receivers may end contacts, which tells again: each call keeps its own stretch at the end of the list.
  const std::size_t start = receivers_.size();
  for (const auto& c : go->components()) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (b && !dynamic_cast<Collider*>(b)) receivers_.emplace_back(b);
  }
  const std::size_t end = receivers_.size();
  // Receivers may disable, destroy or move things: check again before each call.
  for (std::size_t i = start; i < end; ++i) {
    Behaviour* b = receivers_[i].get();
    if (!other) break;
    if (!b || !b->isActiveAndEnabled() || b->markedForDestroy() || b->gameObject()->markedForDestroy()) continue;
    call(b);
  }
  receivers_.resize(start);
}

// Tells the enabled behaviours of `self`'s object about `other`, unless that object is going away.
void PhysicsWorld::Tell(const Handle<Collider>& self, const Handle<Collider>& other, bool enter) {
  CallReceivers(self, other, [&](Behaviour* b) {
    if (enter) b->OnTriggerEnter(other.get());
    else b->OnTriggerExit(other.get());
  });
}

void PhysicsWorld::Register(Collider* collider) {
  if (std::find(colliders_.begin(), colliders_.end(), collider) != colliders_.end()) return;
  colliders_.insert(std::upper_bound(colliders_.begin(), colliders_.end(), collider, Earlier), collider);
  ++bodyVersion_;
}

void PhysicsWorld::Unregister(Collider* collider) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), collider), colliders_.end());
  ++bodyVersion_;
  const ObjectRef ref = collider->ref();
  std::erase_if(contacts_, [&](const Contact& c) { return c.ra == ref || c.rb == ref; });
  std::erase_if(collisions_, [&](const Contact& c) { return c.ra == ref || c.rb == ref; });
}

bool PhysicsWorld::Visible(const Collider* c, int layerMask, QueryTriggerInteraction queryTriggers) const {
  // The layer first: it is the cheapest test and turns most colliders away from a query of one layer.
  const int layer = c->gameObject()->layer();
  if (layer < 0 || layer > 31 || ((static_cast<unsigned>(layerMask) >> layer) & 1u) == 0) return false;
  if (c->isTrigger() && queryTriggers == QueryTriggerInteraction::Ignore) return false;
  return c->takesPart();
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                           QueryTriggerInteraction queryTriggers) const {
  bool found = false;
  RaycastHit best;
  for (const Collider* c : colliders_) {
    if (!Visible(c, layerMask, queryTriggers)) continue;
    RaycastHit h;
    if (c->Raycast(ray, h, maxDistance) && (!found || h.distance < best.distance)) {
      best = h;
      found = true;
    }
  }
  if (found) hitInfo = best;
  return found;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction queryTriggers) const {
  std::vector<RaycastHit> hits;
  RaycastAll(ray, maxDistance, layerMask, queryTriggers, hits);
  return hits;
}

void PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction queryTriggers,
                              std::vector<RaycastHit>& hits) const {
  hits.clear();
  for (const Collider* c : colliders_) {
    if (!Visible(c, layerMask, queryTriggers)) continue;
    RaycastHit h;
    if (c->Raycast(ray, h, maxDistance)) hits.push_back(h);
  }
  // Nearest first, equal distances in creation order; in place, as a buffered stable sort would allocate.
  for (std::size_t i = 1; i < hits.size(); ++i) {
    for (std::size_t j = i; j > 0 && hits[j].distance < hits[j - 1].distance; --j) std::swap(hits[j], hits[j - 1]);
  }
}

std::vector<PhysicsWorld::Contact>::iterator PhysicsWorld::FindContact(ObjectRef a, ObjectRef b) {
  return std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.ra == a && c.rb == b; });
}

bool PhysicsWorld::InContact(const Collider* a, const Collider* b) const {
  if (!a || !b) return false;
  if (Earlier(b, a)) std::swap(a, b);
  return std::any_of(contacts_.begin(), contacts_.end(),
                     [&](const Contact& c) { return c.ra == a->ref() && c.rb == b->ref(); });
}

void PhysicsWorld::Deliver(const Contact& contact, bool enter) {
  Tell(contact.a, contact.b, enter);
  Tell(contact.b, contact.a, enter);
}

void PhysicsWorld::EndContacts(Collider* collider) {
  const ObjectRef ref = collider->ref();
  std::vector<Contact> ended;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (it->ra == ref || it->rb == ref) {
      ended.push_back(*it);
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Contact& c : ended) Deliver(c, false);
  ended.clear();
  for (auto it = collisions_.begin(); it != collisions_.end();) {
    if (it->ra == ref || it->rb == ref) {
      ended.push_back(*it);
      it = collisions_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Contact& c : ended) {
    TellCollision(c.a, c.b, false, Vector3::zero(), Vector3::zero());
    TellCollision(c.b, c.a, false, Vector3::zero(), Vector3::zero());
  }
}

void PhysicsWorld::Triggers() {
  // The lists are kept between steps so a running scene allocates nothing here.
  std::vector<Live>& live = live_;
  live.clear();
  // Without a trigger there is no contact to find, and only the ended ones to tell.
  bool anyTrigger = false;
  for (const Collider* c : colliders_) anyTrigger = anyTrigger || (c->isTrigger() && c->takesPart());
  for (Collider* c : colliders_) {
    if (!anyTrigger) break;
    if (!c->takesPart()) continue;
    anyTrigger = anyTrigger || c->isTrigger();
    live.push_back(Live{c, {}, {}});
  }
  for (Live& l : live) {
    l.shape = l.collider->worldShape();
    l.bounds = l.shape.bounds();
  }

  // Only pairs with a trigger can touch: each trigger against every other live collider, a pair of triggers once,
  // then all in the order of the pair's creation.
  std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs = pairs_;
  pairs.clear();
  for (std::size_t t = 0; t < live.size(); ++t) {
    if (!live[t].collider->isTrigger()) continue;
    for (std::size_t o = 0; o < live.size(); ++o) {
      if (o == t || (o < t && live[o].collider->isTrigger())) continue;
      const Live& p = live[t];
      const Live& q = live[o];
      if (p.collider->gameObject() == q.collider->gameObject()) continue;
      if (!p.bounds.Intersects(q.bounds) || !ColliderShape::Overlap(p.shape, q.shape)) continue;
      pairs.emplace_back(static_cast<std::uint32_t>(std::min(t, o)), static_cast<std::uint32_t>(std::max(t, o)));
    }
  }
  std::sort(pairs.begin(), pairs.end());
  std::vector<Contact>& now = now_;
  now.clear();
  for (const auto& [i, j] : pairs) {
    Collider* a = live[i].collider;
    Collider* b = live[j].collider;
    now.push_back(Contact{a, b, a->ref(), b->ref()});
  }

  // Exits first, in creation order of the pair.
  std::vector<Contact>& ended = ended_;
  EndedContacts(now, contacts_, ended);
  for (const Contact& c : ended) {
    auto it = FindContact(c.ra, c.rb);
    if (it == contacts_.end()) continue;  // ended by a callback meanwhile
    contacts_.erase(it);
    Deliver(c, false);
  }

  for (const Contact& c : now) {
    if (FindContact(c.ra, c.rb) != contacts_.end()) continue;
    Collider* a = c.a.get();
    Collider* b = c.b.get();
    if (!a || !b || !a->takesPart() || !b->takesPart()) continue;  // changed by a callback meanwhile
    contacts_.push_back(c);
    Deliver(c, true);
  }
}

void PhysicsWorld::EndedContacts(const std::vector<Contact>& now, const std::vector<Contact>& held,
                                 std::vector<Contact>& ended) {
  ended.clear();
  for (const Contact& c : held) {
    auto same = [&](const Contact& n) { return n.ra == c.ra && n.rb == c.rb; };
    if (std::none_of(now.begin(), now.end(), same)) ended.push_back(c);
  }
  std::stable_sort(ended.begin(), ended.end(), [](const Contact& x, const Contact& y) {
    const Collider *xa = x.a.get(), *xb = x.b.get(), *ya = y.a.get(), *yb = y.b.get();
    if (!xa || !xb || !ya || !yb) return false;
    return xa->creationIndex() != ya->creationIndex() ? Earlier(xa, ya) : Earlier(xb, yb);
  });
}

void PhysicsWorld::ObjectDestroyed(GameObject* go) {
  // The colliders' OnDisable has ended their contacts already; this only forgets leftovers.
  auto gone = [go](const Contact& c) {
    const Collider* a = c.a.get();
    const Collider* b = c.b.get();
    return !a || !b || a->gameObject() == go || b->gameObject() == go;
  };
  std::erase_if(contacts_, gone);
  std::erase_if(collisions_, gone);
}
