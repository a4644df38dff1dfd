/*
 * Finds a scene object from a textual path in two stages. Parse splits the path into an optional
 * tag start and a list of names, and CheckObjectPath uses it only for its error message.
 * FindObjectByPath then scans the world's objects for the last name and lets AncestorsMatch climb
 * from each candidate to confirm the names before it.
 */
#include "app/object_paths.h"

#include "app/text_format.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

#include <charconv>
#include <vector>

namespace {

struct ParsedPath {
  std::string tag;  // empty: no tag start
  int tagIndex = 0;
  // Outermost first; empty only for a bare @TAG[I].
  std::vector<std::string_view> names;
};

std::optional<ParsedPath> Parse(std::string_view path, std::string* why) {
  auto fail = [&](const std::string& what) -> std::optional<ParsedPath> {
    if (why) *why = what;
    return std::nullopt;
  };
  ParsedPath p;
  std::string_view rest = path;
  if (!rest.empty() && rest.front() == '@') {
    const std::size_t open = rest.find('[');
    const std::size_t close = rest.find(']');
    // An open of 1 is an empty tag, as in "@[0]"; refusing it lets an empty tag mean no tag start.
    // In "@cat[2]/A", open is 4 and close is 6, giving tag cat and index 2.
    if (open == std::string_view::npos || close == std::string_view::npos || close < open || open == 1)
      return fail(Quoted(path) + " does not start with @TAG[I]");
    p.tag = std::string(rest.substr(1, open - 1));
    const std::string_view index = rest.substr(open + 1, close - open - 1);
    auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), p.tagIndex);
    if (ec != std::errc() || end != index.data() + index.size() || p.tagIndex < 0)
      return fail(Quoted(index) + " is not an index of 0 or more");
    rest = rest.substr(close + 1);
    if (rest.empty()) return p;
    if (rest.front() != '/') return fail(Quoted(path) + " needs a '/' after @TAG[I]");
    rest.remove_prefix(1);
  }
  for (;;) {
    const std::size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    // Catches "A//B", a trailing slash and an empty path.
    if (name.empty()) return fail(Quoted(path) + " has an empty name");
    if (name.front() == '@') return fail(Quoted(path) + " has @TAG[I] after its start");
    p.names.push_back(name);
    if (slash == std::string_view::npos) break;
    rest = rest.substr(slash + 1);
  }
  return p;
}

// Whether the ancestors of `go`, nearest first, hold names[count - 1] down to names[0] in that order (at any
// depth), all of them below `top` when there is one.
bool AncestorsMatch(const GameObject* go, const std::vector<std::string_view>& names, std::size_t count,
                    const Transform* top) {
  const Transform* t = go->transform()->parent();
  for (std::size_t i = count; i-- > 0;) {
    while (t && t != top && t->gameObject()->name() != names[i]) t = t->parent();
    if (!t || t == top) return false;
    t = t->parent();
  }
  return true;
}

}  // namespace

std::optional<std::string> CheckObjectPath(std::string_view path) {
  std::string why;
  if (!Parse(path, &why)) return why;
  return std::nullopt;
}

GameObject* FindObjectByPath(const World& world, std::string_view path, bool activeOnly) {
  const std::optional<ParsedPath> p = Parse(path, nullptr);
  if (!p) return nullptr;
  const Transform* top = nullptr;
  if (!p->tag.empty()) {
    const std::vector<GameObject*> tagged = GameObject::FindGameObjectsWithTag(p->tag);
    if (p->tagIndex >= static_cast<int>(tagged.size())) return nullptr;
    GameObject* start = tagged[static_cast<std::size_t>(p->tagIndex)];
    if (p->names.empty()) return start;
    top = start->transform();
  }
  // Cannot wrap: Parse leaves names empty only for a bare @TAG[I], which has already returned.
  const std::size_t last = p->names.size() - 1;
  for (const auto& owned : world.objects()) {
    GameObject* go = owned.get();
    if (go->markedForDestroy() || go->name() != p->names[last]) continue;
    if (activeOnly && !go->activeInHierarchy()) continue;
    // The tagged start is no match itself, even if its name fits; only objects below it are.
    if (top && (go->transform() == top || !go->transform()->IsChildOf(top))) continue;
    if (AncestorsMatch(go, p->names, last, top)) return go;
  }
  return nullptr;
}
