// The fixed step's rigid bodies: gravity, swept motion with bounces and friction, and collision contacts.

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBounces = 4;  // contacts one body meets in one step

// Zeroes the components on frozen position axes. MoveBody and Resolve pass velocities,
// displacements and push-outs through it, so neither moves a body along a frozen axis.
Vector3 Free(Vector3 v, RigidbodyConstraints c) {
  if (HasConstraint(c, RigidbodyConstraints::FreezePositionX)) v.x = 0.0f;
  if (HasConstraint(c, RigidbodyConstraints::FreezePositionY)) v.y = 0.0f;
  if (HasConstraint(c, RigidbodyConstraints::FreezePositionZ)) v.z = 0.0f;
  return v;
}

Vector3 FreeTurn(Vector3 w, RigidbodyConstraints c) {
  if (HasConstraint(c, RigidbodyConstraints::FreezeRotationX)) w.x = 0.0f;
  if (HasConstraint(c, RigidbodyConstraints::FreezeRotationY)) w.y = 0.0f;
  if (HasConstraint(c, RigidbodyConstraints::FreezeRotationZ)) w.z = 0.0f;
  return w;
}

Bounds Grown(const Bounds& b, float d) { return Bounds(b.center, b.size() + Vector3(2 * d, 2 * d, 2 * d)); }

Bounds Union(const Bounds& a, const Bounds& b) {
  const Vector3 lo = Vector3::Min(a.min(), b.min()), hi = Vector3::Max(a.max(), b.max());
  return Bounds::FromMinMax(lo, hi);
}

const PhysicMaterial& MaterialOf(const Collider* c) {
  static const PhysicMaterial kDefault;
  const auto& m = c->sharedMaterial();
  return m ? *m : kDefault;
}

// Reads the velocity FixedStep stored before the motion, since Resolve has already changed the
// current one by the time callbacks run. A null collider or one without a body counts as at rest.
Vector3 VelocityOf(const Collider* c) {
  const Rigidbody* body = c ? c->attachedRigidbody() : nullptr;
  return body ? body->stepVelocity() : Vector3::zero();
}

}  // namespace

void PhysicsWorld::Register(Rigidbody* body) {
  if (std::find(bodies_.begin(), bodies_.end(), body) != bodies_.end()) return;
  bodies_.push_back(body);  // bodies wake in creation order
  ++bodyVersion_;
}

void PhysicsWorld::Unregister(Rigidbody* body) {
  std::erase(bodies_, body);
  ++bodyVersion_;
}

// Rebuilds the list of solid colliders. The rest of the step works with indices into solid_
// (moving_, bounds_, binned_, the grids, the touches), so its order must not change until
// DeliverCollisions has turned the touches into contacts.
void PhysicsWorld::GatherSolids() {
  solid_.clear();
  moving_.clear();
  for (Collider* c : colliders_) {
    if (c->isTrigger() || !c->takesPart()) continue;
    Live l{c, c->worldShape(), {}, c->AttachedRigidbodyAt(bodyVersion_)};
    l.bounds = l.shape.bounds();
    l.moving = l.body && l.body->isDynamic();
    if (l.moving) moving_.push_back(static_cast<std::uint32_t>(solid_.size()));
    solid_.push_back(l);
  }
  bounds_.clear();
  for (const Live& l : solid_) bounds_.push_back(l.bounds);
  BuildGrids();
}

// Gives an inclusive range of cells on x and z; height is left to the box test in Near. Clamping
// sends what lies beyond the grid to its border cells: with x0 = 0, cellX = 2 and nx = 6, x from 3
// to 5 gives cells 1 to 2, and x = 20 gives cell 5. The grid must not be empty, or the clamp
// limits would be reversed.
void PhysicsWorld::Grid::Cells(const Bounds& b, int& ax, int& bx, int& az, int& bz) const {
  const Vector3 lo = b.min(), hi = b.max();
  ax = std::clamp(static_cast<int>(std::floor((lo.x - x0) / cellX)), 0, nx - 1);
  bx = std::clamp(static_cast<int>(std::floor((hi.x - x0) / cellX)), 0, nx - 1);
  az = std::clamp(static_cast<int>(std::floor((lo.z - z0) / cellZ)), 0, nz - 1);
  bz = std::clamp(static_cast<int>(std::floor((hi.z - z0) / cellZ)), 0, nz - 1);
}

void PhysicsWorld::Grid::Build(const std::vector<std::uint32_t>& which, const std::vector<Bounds>& boxes) {
  start.clear();
  items.clear();
  nx = nz = 0;
  if (which.empty()) return;
  float ax = 0, bx = 0, az = 0, bz = 0;
  for (std::size_t n = 0; n < which.size(); ++n) {
    const Vector3 lo = boxes[which[n]].min(), hi = boxes[which[n]].max();
    ax = n ? std::min(ax, lo.x) : lo.x;
    bx = n ? std::max(bx, hi.x) : hi.x;
    az = n ? std::min(az, lo.z) : lo.z;
    bz = n ? std::max(bz, hi.z) : hi.z;
  }
  // Roughly four cells per box: 10 boxes give int(3.16) = 3 and so 6 by 6 cells; from 1024 boxes
  // on, the side stays at 64.
  const int n = std::clamp(2 * static_cast<int>(std::sqrt(static_cast<double>(which.size()))), 1, 64);
  nx = nz = n;
  x0 = ax;
  z0 = az;
  // The lower limit keeps the divisions in Cells defined when the boxes span no width.
  cellX = std::max((bx - ax) / static_cast<float>(n), 1e-3f);
  cellZ = std::max((bz - az) / static_cast<float>(n), 1e-3f);
  start.assign(static_cast<std::size_t>(n * n + 1), 0);
  // A counting sort: the first pass counts the entries of cell k in start[k + 1], the running sum
  // turns counts into offsets, and the second pass fills items. Cells with 2, 0 and 1 entries give
  // start = 0, 2, 2, 3, so cell k owns items from start[k] up to, not including, start[k + 1]. A
  // box is entered in each cell it covers.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::uint32_t i : which) {
      int cx0, cx1, cz0, cz1;
      Cells(boxes[i], cx0, cx1, cz0, cz1);
      for (int z = cz0; z <= cz1; ++z) {
        for (int x = cx0; x <= cx1; ++x) {
          const std::size_t k = static_cast<std::size_t>(z * nx + x);
          if (pass == 0) ++start[k + 1];
          else items[start[k]++] = i;
        }
      }
    }
    if (pass == 0) {
      for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
      items.resize(start.back());
    } else {
      // Filling moved each start to the next cell's; shift them back.
      for (std::size_t k = start.size() - 1; k > 0; --k) start[k] = start[k - 1];
      start[0] = 0;
    }
  }
}

void PhysicsWorld::BuildGrids() {
  overflow_.clear();
  still_.clear();
  binned_.resize(solid_.size());
  const float dt = Time::fixedDeltaTime();
  bool same = true;
  std::size_t n = 0;
  for (std::uint32_t i = 0; i < solid_.size(); ++i) {
    Bounds b = solid_[i].bounds;
    if (solid_[i].moving) {
      const Rigidbody* body = solid_[i].body;
      const Vector3 v = body->velocity_ + (body->useGravity_ ? gravity_ * dt : Vector3::zero());
      // A moving body is binned with room to travel, so the grid need not be rebuilt after each
      // move. At 10 units per second and a step of 0.02 the margin is 2 * 10 * 0.02 + 0.5 = 0.9 on
      // each side; MoveBody lists a body that gets farther in overflow_.
      binned_[i] = Grown(b, 2.0f * v.magnitude() * dt + 0.5f);
      continue;
    }
    binned_[i] = b;
    still_.push_back(i);
    const auto key = std::make_pair(static_cast<const Collider*>(solid_[i].collider), b);
    if (!same || n >= stillKey_.size() || stillKey_[n].first != key.first ||
        !(stillKey_[n].second.center == b.center && stillKey_[n].second.extents == b.extents)) {
      same = false;
    }
    ++n;
  }
  same = same && n == stillKey_.size();
  // The still grid holds indices into solid_: the same colliders in the same order keep the same indices only when
  // the moving ones sit at the same places among them too, which the indices themselves tell.
  if (same) {
    for (std::size_t k = 0; k < still_.size() && same; ++k) same = stillIndex_[k] == still_[k];
  }
  // The key and the index list are stored together with the grid they describe and have equal
  // lengths, which the index comparison above relies on. While colliders, boxes and indices all
  // match, the old grid is kept.
  if (!same) {
    stillGrid_.Build(still_, binned_);
    stillKey_.clear();
    for (std::uint32_t i : still_) stillKey_.emplace_back(solid_[i].collider, binned_[i]);
    stillIndex_ = still_;
  }
  movingGrid_.Build(moving_, binned_);
  if (stamp_.size() < solid_.size()) stamp_.resize(solid_.size(), 0);
}

// Collects, in ascending order, the solids whose current boxes meet `around`, leaving out the
// colliders of `skip`. The grids only narrow the choice; bounds_ decides, and MoveBody keeps it up
// to date.
void PhysicsWorld::Near(const Bounds& around, const Rigidbody* skip, std::vector<std::uint32_t>& out) {
  out.clear();
  // Raising the stamp unmarks all solids at once, so a box lying in several cells is looked at
  // once per search. When the counter wraps to 0, old marks could match again, hence the reset to
  // 0 and the restart at 1.
  if (++stampNow_ == 0) {
    std::fill(stamp_.begin(), stamp_.end(), 0);
    stampNow_ = 1;
  }
  for (const Grid* g : {&stillGrid_, &movingGrid_}) {
    if (g->nx == 0) continue;
    int ax, bx, az, bz;
    g->Cells(around, ax, bx, az, bz);
    for (int z = az; z <= bz; ++z) {
      for (int x = ax; x <= bx; ++x) {
        const std::size_t k = static_cast<std::size_t>(z * g->nx + x);
        for (std::uint32_t m = g->start[k]; m < g->start[k + 1]; ++m) {
          const std::uint32_t j = g->items[m];
          if (stamp_[j] == stampNow_) continue;
          stamp_[j] = stampNow_;
          if (around.Intersects(bounds_[j]) && solid_[j].body != skip) out.push_back(j);
        }
      }
    }
  }
  // These have left the box they were binned with, so the cells searched above may miss them; the
  // stamp drops those already seen there.
  for (std::uint32_t j : overflow_) {
    if (stamp_[j] != stampNow_ && around.Intersects(bounds_[j]) && solid_[j].body != skip) out.push_back(j);
  }
  // Makes the order independent of the grid layout, so push-outs and equally distant hits in
  // MoveBody are settled by index.
  std::sort(out.begin(), out.end());
}

// Stores each pair with the earlier created collider as `a`, whichever side found it, so that
// duplicates compare equal. The normal is flipped along with the pair and thus points from `b`
// toward `a`.
void PhysicsWorld::Touched(std::uint32_t self, std::uint32_t other, Vector3 point, Vector3 normal) {
  if (solid_[other].collider->creationIndex() < solid_[self].collider->creationIndex()) {
    touches_.push_back(Touch{other, self, point, normal * -1.0f});
  } else {
    touches_.push_back(Touch{self, other, point, normal});
  }
}

// The velocity change of a body at a contact whose normal points from `other` toward it: the speed into the
// contact comes back times the bounciness, and friction takes sliding speed away in proportion to that impulse.
// Against another dynamic body the impulse is shared by the masses.
void PhysicsWorld::Resolve(Rigidbody* body, const Live& own, const Live& other, Vector3 normal) {
  // An `other` that is not dynamic counts as standing still with infinite mass: zero velocity and
  // zero inverse mass, so the whole impulse goes to `body`.
  Rigidbody* ob = other.moving ? other.body : nullptr;
  const Vector3 vb = ob ? ob->velocity_ : Vector3::zero();
  const Vector3 rel = body->velocity_ - vb;
  const float vn = Vector3::Dot(rel, normal);
  if (!(vn < 0.0f)) return;  // already parting
  const float invA = 1.0f / body->mass_;
  const float invB = ob ? 1.0f / ob->mass_ : 0.0f;
  const PhysicMaterial& ma = MaterialOf(own.collider);
  const PhysicMaterial& mb = MaterialOf(other.collider);
  const float e = PhysicMaterial::Combine(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
  const float mu =
      PhysicMaterial::Combine(ma.dynamicFriction, ma.frictionCombine, mb.dynamicFriction, mb.frictionCombine);
  // Mass 2 moving at (3, -4, 0) onto a fixed floor with normal (0, 1, 0), bounciness 0.5 and
  // friction 0.25: vn = -4, j = 1.5 * 4 / 0.5 = 12, so the normal part adds 12 * 0.5 = 6 and y
  // becomes 2. Friction takes min(0.25 * 12, 3 / 0.5) = 3, or 1.5 of speed, and x becomes 1.5.
  const float j = -(1.0f + e) * vn / (invA + invB);
  Vector3 dA = normal * (j * invA);
  Vector3 dB = normal * (-j * invB);
  const Vector3 tangent = rel - normal * vn;
  const float slide = tangent.magnitude();
  if (mu > 0.0f && slide > 0.0f) {
    // The second limit is the impulse that just stops the sliding; without it strong friction
    // would reverse the motion.
    const float jt = std::min(mu * j, slide / (invA + invB));
    const Vector3 u = tangent / slide;
    dA = dA - u * (jt * invA);
    dB = dB + u * (jt * invB);
  }
  body->velocity_ = Free(body->velocity_ + dA, body->constraints_);
  if (ob) ob->velocity_ = Free(ob->velocity_ + dB, ob->constraints_);
}

// Moves one body through the step: gravity, push-out from overlaps, sweeps from contact to
// contact, then the turn. The body's shapes are replaced by sample spheres whose offsets from the
// start position stay fixed during the sweeps, so only translation is swept. The transform is
// written at the end, after which the stored shapes are refreshed for the bodies that move later.
void PhysicsWorld::MoveBody(Rigidbody* body, float dt) {
  Transform* t = body->transform();
  const RigidbodyConstraints freeze = body->constraints_;
  // The velocity changes before the position, so this step already travels at the new speed: from
  // rest under a pull of 10, a step of 0.02 reaches speed 0.2 and falls 0.004.
  if (body->useGravity_) body->velocity_ = body->velocity_ + gravity_ * dt;
  body->velocity_ = Free(body->velocity_, freeze);

  const Vector3 start = t->position();
  Vector3 p = start;
  bodyColliders_.clear();
  samples_.clear();
  for (std::uint32_t i : moving_) {
    if (solid_[i].body != body) continue;
    bodyColliders_.push_back(i);
    const ColliderShape& s = solid_[i].shape;
    auto add = [&](Vector3 c, float r) {
      samples_.push_back(Sample{c - start, r, i});
    };
    if (s.kind == ColliderShape::Kind::Sphere) {
      add(s.center, s.radius);
    } else if (s.kind == ColliderShape::Kind::Capsule) {
      // Spheres along the segment no farther apart than the radius.
      const float len = (s.b - s.a).magnitude();
      const int n = s.radius > 0.0f ? std::min(64, static_cast<int>(std::ceil(len / s.radius)) + 1) : 2;
      for (int k = 0; k < n; ++k) add(s.a + (s.b - s.a) * (static_cast<float>(k) / static_cast<float>(n - 1)), s.radius);
    } else {
      // Points of the surface: corners, the middles of the edges and of the faces.
      for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
          for (int z = -1; z <= 1; ++z) {
            if (x == 0 && y == 0 && z == 0) continue;
            add(s.center + s.axes[0] * (s.halfExtents.x * static_cast<float>(x)) +
                    s.axes[1] * (s.halfExtents.y * static_cast<float>(y)) +
                    s.axes[2] * (s.halfExtents.z * static_cast<float>(z)),
                0.0f);
          }
        }
      }
    }
  }

  if (!bodyColliders_.empty()) {
    Bounds own = solid_[bodyColliders_[0]].bounds;
    for (std::uint32_t i : bodyColliders_) own = Union(own, solid_[i].bounds);
    // One search around the whole step's travel serves the step, unless a bounce speeds the body past it.
    Vector3 gatheredAt = p;
    float gatheredReach = -1.0f;
    auto gather = [&](Vector3 at, float reach) {
      // Shift is the largest offset on one axis, as the searched box grew equally on all of them.
      // A first search for reach 0.2 covers 0.7; later, 0.2 away with 0.3 still to go, 0.5 fits
      // and the candidates are reused. The starting reach of -1 forces the first search.
      const Vector3 off = at - gatheredAt;
      const float shift = std::max({std::fabs(off.x), std::fabs(off.y), std::fabs(off.z)});
      if (gatheredReach >= 0.0f && shift + reach <= gatheredReach) return;
      gatheredAt = at;
      gatheredReach = reach + 0.5f;
      Near(Grown(Bounds(own.center + (at - start), own.size()), gatheredReach + kContactOffset), body, candidates_);
    };

    // A body that starts inside something (a kinematic body was placed into it, or it was made there) is
    // pushed out first.
    gather(p, (body->velocity_ * dt).magnitude());
    for (std::uint32_t j : candidates_) {
      for (std::size_t k = 0; k < samples_.size(); ++k) {
        Vector3 n;
        float depth;
        const Vector3 c = p + samples_[k].offset;
        if (!solid_[j].shape.SpherePenetration(c, samples_[k].radius, n, depth)) continue;
        // Moving p at once lets the remaining samples be tested from the corrected place, so one
        // overlap seen by several samples is not pushed out several times over. The extra kSkin
        // leaves a gap to the surface.
        p = p + Free(n * (depth + kSkin), freeze);
        Resolve(body, solid_[samples_[k].owner], solid_[j], n);
        Touched(samples_[k].owner, j, c - n * samples_[k].radius, n);
      }
    }

    float remaining = dt;
    // Each pass travels to the nearest contact, bounces there and goes on with the time left.
    // After kBounces contacts the rest of the step's travel is dropped, which bounds the work for
    // a body caught in a corner.
    for (int bounce = 0; bounce < kBounces; ++bounce) {
      const Vector3 d = Free(body->velocity_ * remaining, freeze);
      const float len = d.magnitude();
      // Stops a resting or fully frozen body before the division by len; written negated so that
      // NaN ends the loop too.
      if (!(len > 1e-9f)) break;
      const Vector3 dir = d / len;
      gather(p, len);
      bool found = false;
      float best = len;
      std::uint32_t hitOther = 0, hitOwn = 0;
      Vector3 normal, point;
      for (std::uint32_t j : candidates_) {
        for (std::size_t k = 0; k < samples_.size(); ++k) {
          ColliderShape::Hit h;
          if (!solid_[j].shape.SweepSphere(p + samples_[k].offset, samples_[k].radius, dir, best, h)) continue;
          // The first hit counts even at the full length; later ones must be strictly nearer, so a
          // tie keeps the lower index. Passing `best` into the sweep shortens it with each hit.
          if (found && !(h.distance < best)) continue;
          found = true;
          best = h.distance;
          hitOther = j;
          hitOwn = samples_[k].owner;
          normal = h.normal;
          point = h.point - h.normal * samples_[k].radius;
        }
      }
      if (!found) {
        p = p + d;
        break;
      }
      // Stops at the contact and steps back by kSkin along the normal, so the next sweep does not
      // begin on the surface it has just hit.
      p = p + dir * best + Free(normal * kSkin, freeze);
      Resolve(body, solid_[hitOwn], solid_[hitOther], normal);
      Touched(hitOwn, hitOther, point, normal);
      // Takes off the share of time used up: 0.02 left, a path of 0.2 and a hit at 0.05 leave 0.02
      // * (1 - 0.25) = 0.015.
      remaining *= 1.0f - best / len;
    }
  }

  if (!(p == start)) t->SetPosition(p);
  const Vector3 w = FreeTurn(body->angularVelocity_, freeze);
  body->angularVelocity_ = w;
  const float speed = w.magnitude();
  // Angular velocity is in radians per second about world axes, hence the conversion and the new
  // turn on the left of the old rotation. The test on speed guards the division that makes the
  // axis a unit vector.
  if (speed > 0.0f) t->SetRotation(Quaternion::AngleAxis(speed * dt * Mathf::Rad2Deg, w / speed) * t->rotation());
  // Bodies moving later in the step, and FindTouches, must see this one where it now is. Only x
  // and z are compared with the binned box because the cells ignore height; the search in
  // overflow_ keeps an index from being listed twice.
  for (std::uint32_t i : bodyColliders_) {
    solid_[i].shape = solid_[i].collider->worldShape();
    solid_[i].bounds = bounds_[i] = solid_[i].shape.bounds();
    const Vector3 lo = bounds_[i].min(), hi = bounds_[i].max(), blo = binned_[i].min(), bhi = binned_[i].max();
    const bool inside = lo.x >= blo.x && lo.z >= blo.z && hi.x <= bhi.x && hi.z <= bhi.z;
    if (!inside && std::find(overflow_.begin(), overflow_.end(), i) == overflow_.end()) overflow_.push_back(i);
  }
}

// Adds the pairs that are close without having been hit, such as a body resting a small gap above
// the floor; inflating by kContactOffset bridges that gap. These get a zero point and normal.
void PhysicsWorld::FindTouches() {
  // Pairs found by the motion come first, so they keep their point and normal.
  for (std::uint32_t i : moving_) {
    const Rigidbody* bi = solid_[i].body;
    const ColliderShape grown = solid_[i].shape.Inflated(kContactOffset);
    Near(Grown(solid_[i].bounds, kContactOffset), bi, candidates_);
    for (std::uint32_t j : candidates_) {
      if (solid_[j].moving && j < i) continue;  // that pair was tested from j's side
      if (!ColliderShape::Overlap(grown, solid_[j].shape)) continue;
      Touched(i, j, Vector3::zero(), Vector3::zero());
    }
  }
  // Sorting brings equal pairs together for unique, which keeps the first of each; the sort must
  // be stable so that this is the one found first. It also makes callbacks follow creation order.
  std::stable_sort(touches_.begin(), touches_.end(), [&](const Touch& x, const Touch& y) {
    const auto xa = solid_[x.a].collider->creationIndex(), ya = solid_[y.a].collider->creationIndex();
    if (xa != ya) return xa < ya;
    return solid_[x.b].collider->creationIndex() < solid_[y.b].collider->creationIndex();
  });
  touches_.erase(std::unique(touches_.begin(), touches_.end(),
                             [](const Touch& x, const Touch& y) { return x.a == y.a && x.b == y.b; }),
                 touches_.end());
}

bool PhysicsWorld::InCollision(const Collider* a, const Collider* b) const {
  if (!a || !b) return false;
  // Contacts are stored with the earlier created collider first, so the arguments are put in that
  // order and may come either way round.
  if (b->creationIndex() < a->creationIndex()) std::swap(a, b);
  return std::any_of(collisions_.begin(), collisions_.end(),
                     [&](const Contact& c) { return c.ra == a->ref() && c.rb == b->ref(); });
}

void PhysicsWorld::TellCollision(const Handle<Collider>& self, const Handle<Collider>& other, bool enter,
                                 Vector3 point, Vector3 normal) {
  Collider* s = self.get();
  if (!s || !other) return;
  Collision collision;
  collision.collider = other;
  // The other's velocity as seen from self: for a ball falling at 5 onto a fixed floor it is 5
  // upward, and for the floor 5 downward.
  collision.relativeVelocity = VelocityOf(other.get()) - VelocityOf(s);
  collision.point = point;
  collision.normal = normal;
  CallReceivers(self, other, [&](Behaviour* b) {
    if (enter) b->OnCollisionEnter(collision);
    else b->OnCollisionExit(collision);
  });
}

// Compares this step's touches with the open contacts in collisions_: ended ones are told first,
// then new ones, each to both sides. Contacts that persist get no callback.
void PhysicsWorld::DeliverCollisions() {
  std::vector<Contact>& now = collisionsNow_;
  now.clear();
  touchPoints_.clear();
  touchNormals_.clear();
  // Everything needed is copied out of solid_ before the first callback, since callbacks may
  // destroy colliders and solid_ holds plain pointers. The points and normals share their index
  // with `now`.
  for (const Touch& t : touches_) {
    Collider* a = solid_[t.a].collider;
    Collider* b = solid_[t.b].collider;
    now.push_back(Contact{a, b, a->ref(), b->ref()});
    touchPoints_.push_back(t.point);
    touchNormals_.push_back(t.normal);
  }
  std::vector<Contact>& ended = collisionsEnded_;
  EndedContacts(now, collisions_, ended);
  for (const Contact& c : ended) {
    auto it = std::find_if(collisions_.begin(), collisions_.end(),
                           [&](const Contact& k) { return k.ra == c.ra && k.rb == c.rb; });
    if (it == collisions_.end()) continue;  // ended by a callback meanwhile
    // Removed before the callbacks, so InCollision already answers false inside OnCollisionExit;
    // new contacts are likewise added before OnCollisionEnter.
    collisions_.erase(it);
    TellCollision(c.a, c.b, false, Vector3::zero(), Vector3::zero());
    TellCollision(c.b, c.a, false, Vector3::zero(), Vector3::zero());
  }
  for (std::size_t i = 0; i < now.size(); ++i) {
    const Contact& c = now[i];
    if (std::any_of(collisions_.begin(), collisions_.end(),
                    [&](const Contact& k) { return k.ra == c.ra && k.rb == c.rb; })) {
      continue;
    }
    Collider* a = c.a.get();
    Collider* b = c.b.get();
    if (!a || !b || !a->takesPart() || !b->takesPart()) continue;  // changed by a callback meanwhile
    collisions_.push_back(c);
    const Vector3 point = touchPoints_[i], normal = touchNormals_[i];
    TellCollision(c.a, c.b, true, point, normal);
    TellCollision(c.b, c.a, true, point, normal * -1.0f);
  }
}

// Runs one fixed step: store velocities, move the dynamic bodies one after another, find touches,
// then make the callbacks. Each body meets earlier ones at their new place and later ones at their
// old place.
void PhysicsWorld::FixedStep() {
  const float dt = Time::fixedDeltaTime();
  bool anyDynamic = false;
  for (Rigidbody* b : bodies_) {
    // Stored for all bodies before the first one moves, because Resolve also changes the velocity
    // of the body that was hit.
    b->stepVelocity_ = b->velocity_;
    anyDynamic = anyDynamic || b->isDynamic();
  }
  touches_.clear();
  if (anyDynamic) {
    GatherSolids();
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      if (bodies_[i]->isDynamic()) MoveBody(bodies_[i], dt);
    }
    FindTouches();
  }
  // With no dynamic body left the touches are empty, and this call still ends the contacts that
  // were open.
  if (anyDynamic || !collisions_.empty()) DeliverCollisions();
  Triggers();
}
