/*
 * Backs object references with one process-wide table of slots. Construction claims a slot and
 * builds the reference from it, destruction retires that slot's generation, and Resolve compares
 * the two. Destruction requests go to the current world and do nothing without one.
 */
#include "engine/core/object.h"

#include "engine/core/world.h"

#include <vector>

namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

struct SlotTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 is the null reference
  std::vector<std::uint32_t> free;
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}

}  // namespace

Object::Object() {
  SlotTable& t = Table();
  std::uint32_t index;
  // Freed slots are reused before the table grows, keeping their raised generation.
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
  }
  t.slots[index].object = this;
  ref_ = ObjectRef{index, t.slots[index].generation};
}

Object::~Object() {
  SlotTable& t = Table();
  Slot& s = t.slots[ref_.slot];
  s.object = nullptr;
  // With slot 5 at generation 1, old references hold {5, 1}; the next object there gets {5, 2}, so
  // the old ones resolve to null.
  ++s.generation;
  t.free.push_back(ref_.slot);
}

Object* Object::Resolve(ObjectRef ref) {
  const SlotTable& t = Table();
  if (ref.slot == 0 || ref.slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[ref.slot];
  return s.generation == ref.generation ? s.object : nullptr;
}

void Object::Destroy(Object* object, float delay) {
  if (object && World::HasCurrent()) World::Current().Destroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
  if (object && World::HasCurrent()) World::Current().DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
  if (object && World::HasCurrent()) World::Current().DontDestroyOnLoad(object);
}
