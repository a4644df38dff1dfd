/*
 * Answers ray, sweep, penetration and overlap queries on world-space boxes, spheres and capsules,
 * keeping no state between calls. The factories make radii and half extents non-negative, which
 * the later tests count on. SweepSphere turns a moving sphere into a ray against a grown shape and
 * so rests on Raycast, with extra parts near a box's edges. Overlap and SpherePenetration mostly
 * compare closest-point distances with radii; two boxes use separating axes, and a box against a
 * capsule needs a numeric search.
 */
#include "engine/physics/collider_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr float kParallel = 1e-8f;

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

float Component(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float len2 = ab.sqrMagnitude();
  // So short a segment counts as a point, which also keeps the division below away from zero.
  if (len2 <= kParallel) return a;
  return a + ab * Clamp01(Vector3::Dot(p - a, ab) / len2);
}

// Closest points of two segments, p1q1 and p2q2; returns the squared distance between them.
float SegmentSegmentSqr(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
  const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
  float s = 0.0f, t = 0.0f;
  if (a <= kParallel && e <= kParallel) {
    // both points
  } else if (a <= kParallel) {
    t = Clamp01(f / e);
  } else {
    const float c = Vector3::Dot(d1, r);
    if (e <= kParallel) {
      s = Clamp01(-c / a);
    } else {
      const float bb = Vector3::Dot(d1, d2);
      const float denom = a * e - bb * bb;
      // The closest points of the two endless lines. Parallel lines have no single pair, so s
      // starts at 0 and t follows from it.
      s = denom > kParallel ? Clamp01((bb * f - c * e) / denom) : 0.0f;
      t = (bb * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        // Holding t at an end moves the best point on the first segment, so s is solved again for
        // that end.
        s = Clamp01(-c / a);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = Clamp01((bb - c) / a);
      }
    }
  }
  return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

Vector3 ClosestOnBox(const ColliderShape& box, Vector3 p) {
  const Vector3 d = p - box.center;
  Vector3 out = box.center;
  for (int i = 0; i < 3; ++i) {
    const float h = Component(box.halfExtents, i);
    float v = Vector3::Dot(d, box.axes[i]);
    // Clamping along the box's own axes leaves an inside point where it is, at distance 0. With a
    // half extent of 1, an offset of 3 becomes 1 and one of -0.4 stays.
    v = v < -h ? -h : (v > h ? h : v);
    out = out + box.axes[i] * v;
  }
  return out;
}

float BoxPointSqr(const ColliderShape& box, Vector3 p) { return (ClosestOnBox(box, p) - p).sqrMagnitude(); }

// The distance from a point moving along a segment to a convex solid is convex in the segment
// parameter, so a golden-section search finds its minimum.
float BoxSegmentSqr(const ColliderShape& box, Vector3 a, Vector3 b) {
  auto f = [&](float t) { return BoxPointSqr(box, a + (b - a) * t); };
  constexpr float kRatio = 0.6180339887f;
  float lo = 0.0f, hi = 1.0f;
  // The inner points sit at about 0.382 and 0.618 of the range. After each cut one of them is
  // already where the smaller range needs it, so a round costs one new distance.
  float x1 = hi - kRatio * (hi - lo), x2 = lo + kRatio * (hi - lo);
  float f1 = f(x1), f2 = f(x2);
  // Each round keeps 0.618 of the range, so sixty leave less than 1e-12 of the segment.
  for (int i = 0; i < 60; ++i) {
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kRatio * (hi - lo);
      f1 = f(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kRatio * (hi - lo);
      f2 = f(x2);
    }
  }
  // The search only draws near 0 and 1, while the nearest point may be an end itself, so both ends
  // are measured too.
  return std::min({f1, f2, f(0.0f), f(1.0f)});
}

// Separating axes of two oriented boxes: three face normals each and the nine edge crossings.
bool BoxBox(const ColliderShape& p, const ColliderShape& q) {
  const Vector3 t = q.center - p.center;
  auto separated = [&](Vector3 axis) {
    if (axis.sqrMagnitude() <= 1e-6f) return false;  // parallel edges: the face axes decide
    float rp = 0.0f, rq = 0.0f;
    for (int i = 0; i < 3; ++i) {
      rp += Component(p.halfExtents, i) * std::fabs(Vector3::Dot(p.axes[i], axis));
      rq += Component(q.halfExtents, i) * std::fabs(Vector3::Dot(q.axes[i], axis));
    }
    // Both sides scale with the axis, so it need not be unit length. Boxes of half extent 1 with
    // centres 2 apart give 2 > 1 + 1, which is false: touching is not separated.
    return std::fabs(Vector3::Dot(t, axis)) > rp + rq;
  };
  for (int i = 0; i < 3; ++i) {
    if (separated(p.axes[i]) || separated(q.axes[i])) return false;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (separated(Vector3::Cross(p.axes[i], q.axes[j]))) return false;
    }
  }
  return true;
}

// Needs a unit direction: the factor of t squared is then 1 and t is a distance. The smaller root
// is the entry. Aimed at a centre 5 away with radius 2, b = -5, cc = 21, disc = 4 and t = 3.
bool RaySphere(const Ray& ray, Vector3 c, float r, float& t) {
  const Vector3 m = ray.origin - c;
  const float b = Vector3::Dot(m, ray.direction);
  const float cc = m.sqrMagnitude() - r * r;
  if (cc > 0.0f && b > 0.0f) return false;  // outside and pointing away
  const float disc = b * b - cc;
  if (disc < 0.0f) return false;
  t = -b - std::sqrt(disc);
  return t >= 0.0f;  // below 0: the origin is inside
}

}  // namespace

ColliderShape ColliderShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
  ColliderShape s;
  s.kind = Kind::Box;
  s.center = center;
  if (!(rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f)) {  // unturned: the world axes as they are
    s.axes[0] = (rotation * Vector3::right()).normalized();
    s.axes[1] = (rotation * Vector3::up()).normalized();
    s.axes[2] = (rotation * Vector3::forward()).normalized();
  }
  // Negative sizes are folded over, since the clamps and slab tests need -h <= h.
  s.halfExtents = Vector3(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z));
  return s;
}

ColliderShape ColliderShape::Sphere(Vector3 center, float radius) {
  ColliderShape s;
  s.kind = Kind::Sphere;
  s.center = center;
  s.radius = std::fabs(radius);
  return s;
}

ColliderShape ColliderShape::Capsule(Vector3 a, Vector3 b, float radius) {
  ColliderShape s;
  s.kind = Kind::Capsule;
  s.a = a;
  s.b = b;
  s.center = (a + b) * 0.5f;
  s.radius = std::fabs(radius);
  return s;
}

Bounds ColliderShape::bounds() const {
  switch (kind) {
    case Kind::Box: {
      Vector3 e;
      for (int i = 0; i < 3; ++i) {
        const float h = Component(halfExtents, i);
        // Each box axis adds its reach along the world axes. Half extents of 1 turned 45 degrees
        // about y reach 0.707 + 0.707 = 1.414 along x and z.
        e = e + Vector3(std::fabs(axes[i].x), std::fabs(axes[i].y), std::fabs(axes[i].z)) * h;
      }
      return Bounds(center, e * 2.0f);
    }
    case Kind::Sphere: return Bounds(center, Vector3::one() * (2.0f * radius));
    case Kind::Capsule: {
      const Vector3 r = Vector3::one() * radius;
      const Vector3 lo(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
      const Vector3 hi(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
      return Bounds::FromMinMax(lo - r, hi + r);
    }
  }
  return {};
}

bool ColliderShape::Raycast(const Ray& ray, float maxDistance, Hit& out) const {
  // The negated test turns away a NaN distance too. The direction is not normalized here, only
  // refused when it is zero or clearly short.
  if (!(maxDistance > 0.0f) || ray.direction.sqrMagnitude() < 0.5f) return false;
  float best = std::numeric_limits<float>::infinity();
  Vector3 normal;

  if (kind == Kind::Sphere) {
    float t;
    if (!RaySphere(ray, center, radius, t)) return false;
    best = t;
    normal = (ray.GetPoint(t) - center).normalized();
  } else if (kind == Kind::Box) {
    const Vector3 rel = ray.origin - center;
    // The ray is in the box while it is between all three pairs of faces, so the latest entry and
    // earliest exit bound it. From x = -5 along +x with half extent 1, t1 = 4 and t2 = 6: it
    // enters at 4 with normal -x.
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    int entryAxis = -1;
    float entrySign = 0.0f;
    for (int i = 0; i < 3; ++i) {
      const float o = Vector3::Dot(rel, axes[i]), d = Vector3::Dot(ray.direction, axes[i]);
      const float h = Component(halfExtents, i);
      // A ray running along this pair of faces never crosses them: outside it misses, between them
      // this axis sets no limit.
      if (std::fabs(d) < kParallel) {
        if (o < -h || o > h) return false;
        continue;
      }
      float t1 = (-h - o) / d, t2 = (h - o) / d;
      float sign = -1.0f;  // entering through the -h face
      if (t1 > t2) {
        std::swap(t1, t2);
        sign = 1.0f;
      }
      if (t1 > tmin) {
        tmin = t1;
        entryAxis = i;
        entrySign = sign;
      }
      tmax = std::min(tmax, t2);
      if (tmin > tmax) return false;
    }
    if (entryAxis < 0 || tmin < 0.0f) return false;  // inside, or behind
    best = tmin;
    normal = axes[entryAxis] * entrySign;
  } else {
    const float r = radius;
    // Once the origin is known to be outside the whole capsule, the nearest entry into either end
    // sphere or the side is the entry into the capsule.
    if ((ClosestOnSegment(ray.origin, a, b) - ray.origin).sqrMagnitude() < r * r) return false;  // inside
    float t;
    if (RaySphere(ray, a, r, t) && t < best) {
      best = t;
      normal = (ray.GetPoint(t) - a).normalized();
    }
    if (RaySphere(ray, b, r, t) && t < best) {
      best = t;
      normal = (ray.GetPoint(t) - b).normalized();
    }
    const Vector3 axis = b - a;
    const float len = axis.magnitude();
    if (len > 1e-6f) {
      const Vector3 u = axis / len;
      const Vector3 m = ray.origin - a;
      // Taking away the parts along the axis turns the side into a circle in a plane, met where A
      // t^2 + 2 B t + C = 0. A is near 0 for a ray along the axis, which can enter only through an
      // end sphere.
      const Vector3 dp = ray.direction - u * Vector3::Dot(ray.direction, u);
      const Vector3 mp = m - u * Vector3::Dot(m, u);
      const float A = dp.sqrMagnitude(), B = Vector3::Dot(mp, dp), C = mp.sqrMagnitude() - r * r;
      const float disc = B * B - A * C;
      if (A > kParallel && disc >= 0.0f) {
        t = (-B - std::sqrt(disc)) / A;
        // The cylinder is endless in the equation, so its hit counts only between the segment's
        // ends.
        const float along = Vector3::Dot(m + ray.direction * t, u);
        if (t >= 0.0f && along >= 0.0f && along <= len && t < best) {
          best = t;
          normal = (ray.GetPoint(t) - (a + u * along)).normalized();
        }
      }
    }
    if (!std::isfinite(best)) return false;
  }

  // A hit exactly at maxDistance counts, and out is left alone on a miss.
  if (best > maxDistance) return false;
  out.distance = best;
  out.point = ray.GetPoint(best);
  out.normal = normal;
  return true;
}

bool ColliderShape::Overlap(const ColliderShape& s, const ColliderShape& t) {
  // Ordering the pair leaves six cases for the switch instead of nine; equal kinds are not
  // swapped, so this recurses at most once.
  if (static_cast<int>(s.kind) > static_cast<int>(t.kind)) return Overlap(t, s);  // Box < Sphere < Capsule
  const float rr = s.radius + t.radius;
  switch (s.kind) {
    case Kind::Box:
      switch (t.kind) {
        case Kind::Box: return BoxBox(s, t);
        case Kind::Sphere: return BoxPointSqr(s, t.center) <= t.radius * t.radius;
        case Kind::Capsule: return BoxSegmentSqr(s, t.a, t.b) <= t.radius * t.radius;
      }
      break;
    case Kind::Sphere:
      if (t.kind == Kind::Sphere) return (s.center - t.center).sqrMagnitude() <= rr * rr;
      return (ClosestOnSegment(s.center, t.a, t.b) - s.center).sqrMagnitude() <= rr * rr;
    case Kind::Capsule: return SegmentSegmentSqr(s.a, s.b, t.a, t.b) <= rr * rr;
  }
  return false;
}

ColliderShape ColliderShape::Inflated(float d) const {
  ColliderShape s = *this;
  if (kind == Kind::Box) {
    s.halfExtents = halfExtents + Vector3(d, d, d);
  } else {
    s.radius = radius + d;
  }
  return s;
}

namespace {

// Stores the direction as given, so the caller must pass a unit one for hit distances to be true.
Ray UnitRay(Vector3 origin, Vector3 direction) {
  Ray ray;
  ray.origin = origin;
  ray.direction = direction;
  return ray;
}

// Keeps the nearer of the best hit so far and this part's; on equal distances the part tried first
// stays.
void Keep(const ColliderShape& part, const Ray& ray, float maxDistance, bool& found, ColliderShape::Hit& best) {
  ColliderShape::Hit h;
  if (part.Raycast(ray, maxDistance, h) && (!found || h.distance < best.distance)) {
    best = h;
    found = true;
  }
}

}  // namespace

bool ColliderShape::SweepSphere(Vector3 c, float r, Vector3 direction, float maxDistance, Hit& out) const {
  const Ray ray = UnitRay(c, direction);
  // A sphere meets a round shape when its centre enters that shape grown by r, so one ray is
  // enough. A grown box keeps square corners and needs the steps below.
  if (kind != Kind::Box || r <= 0.0f) return Inflated(r).Raycast(ray, maxDistance, out);

  // The box grown by r is the rounded box only where the entry point faces one face; elsewhere the rounded
  // box is the union of the box grown along each axis alone and the capsules of its twelve edges.
  Hit first;
  if (!Inflated(r).Raycast(ray, maxDistance, first)) return false;
  const Vector3 rel = first.point - center;
  int outside = 0;
  for (int i = 0; i < 3; ++i) {
    // With half extents of 1 and r = 0.5, an entry at (1.5, 0.2, 0) is past one face and stands.
    // One at (1.5, 1.3, 0) is past two and lies 0.58 from the edge, outside the rounded box.
    if (std::fabs(Vector3::Dot(rel, axes[i])) > Component(halfExtents, i)) ++outside;
  }
  if (outside <= 1) {
    out = first;
    return true;
  }
  bool found = false;
  Hit best;
  for (int i = 0; i < 3; ++i) {
    ColliderShape slab = *this;
    Vector3 grow;
    (i == 0 ? grow.x : (i == 1 ? grow.y : grow.z)) = r;
    slab.halfExtents = halfExtents + grow;
    Keep(slab, ray, maxDistance, found, best);
  }
  for (int i = 0; i < 3; ++i) {
    // The four sign pairs of the other two axes place the four edges that run along axis i. The
    // capsules' round ends cover the corners.
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    const Vector3 along = axes[i] * Component(halfExtents, i);
    for (int sj = -1; sj <= 1; sj += 2) {
      for (int sk = -1; sk <= 1; sk += 2) {
        const Vector3 mid = center + axes[j] * (Component(halfExtents, j) * static_cast<float>(sj)) +
                            axes[k] * (Component(halfExtents, k) * static_cast<float>(sk));
        Keep(Capsule(mid - along, mid + along, r), ray, maxDistance, found, best);
      }
    }
  }
  if (found) out = best;
  return found;
}

bool ColliderShape::SpherePenetration(Vector3 c, float r, Vector3& normal, float& depth) const {
  Vector3 nearest;
  if (kind == Kind::Box) {
    const Vector3 d = c - center;
    bool inside = true;
    for (int i = 0; i < 3; ++i) inside = inside && std::fabs(Vector3::Dot(d, axes[i])) <= Component(halfExtents, i);
    // A centre inside the box leaves through the nearest face. At 0.7 along x with half extents of
    // 1 and r = 0.5, the gap is 0.3 and the push is 0.8 along +x.
    if (inside) {
      int axis = 0;
      float least = std::numeric_limits<float>::infinity();
      for (int i = 0; i < 3; ++i) {
        const float gap = Component(halfExtents, i) - std::fabs(Vector3::Dot(d, axes[i]));
        if (gap < least) {
          least = gap;
          axis = i;
        }
      }
      normal = axes[axis] * (Vector3::Dot(d, axes[axis]) < 0.0f ? -1.0f : 1.0f);
      depth = least + r;
      return true;
    }
    nearest = ClosestOnBox(*this, c);
  } else if (kind == Kind::Sphere) {
    nearest = center;
    // Adding the shape's radius to r leaves a sphere against a single point.
    r += radius;
  } else {
    nearest = ClosestOnSegment(c, a, b);
    r += radius;
  }
  const Vector3 away = c - nearest;
  const float dist2 = away.sqrMagnitude();
  if (dist2 >= r * r) return false;
  const float dist = std::sqrt(dist2);
  // A centre right on the nearest point gives no direction, so up stands in and the depth is the
  // full r.
  normal = dist > 1e-12f ? away / dist : Vector3::up();
  depth = r - dist;
  return true;
}
