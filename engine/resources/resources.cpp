#include "engine/resources/resources.h"

#include "engine/debug/log.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <system_error>

namespace {

struct ResourcesState {
  std::filesystem::path rootOverride;
  std::map<std::string, std::string, std::less<>> registered;
};

ResourcesState& State() {
  static ResourcesState state;
  return state;
}

constexpr std::string_view kExtensions[] = {".txt", ".csv", ".bytes", ""};

void LogRefused(std::string_view name) {
  std::string shown;
  for (char c : name) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
  Debug::LogError("Resources: refused resource name \"" + shown + "\"");
}

bool IsValidName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    // Empty parts ("a//b", "a/") are malformed rather than dangerous, but never name a file.
    if (part.empty() || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

std::filesystem::path Resources::ContentRoot() {
  const ResourcesState& s = State();
  if (!s.rootOverride.empty()) return s.rootOverride;
  if (const char* env = std::getenv("CATHOME_CONTENT"); env != nullptr && *env != '\0') return env;
  return CATHOME_CONTENT_DIR;
}

void Resources::SetContentRoot(const std::filesystem::path& root) { State().rootOverride = root; }

std::optional<std::string> Resources::LoadText(std::string_view name) {
  if (!IsValidName(name)) {
    LogRefused(name);
    return std::nullopt;
  }
  const ResourcesState& s = State();
  if (auto it = s.registered.find(name); it != s.registered.end()) return it->second;

  const std::filesystem::path base = ContentRoot() / "resources" / std::filesystem::path(name);
  for (std::string_view ext : kExtensions) {
    std::filesystem::path candidate = base;
    candidate += ext;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(candidate, ec)) continue;
    std::ifstream in(candidate, std::ios::binary);
    if (!in) {
      Debug::LogError("Resources: could not open " + candidate.string());
      return std::nullopt;
    }
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  return std::nullopt;
}

void Resources::Register(std::string_view name, std::string text) {
  if (!IsValidName(name)) {
    LogRefused(name);
    return;
  }
  State().registered.insert_or_assign(std::string(name), std::move(text));
}

void Resources::Unregister(std::string_view name) {
  auto& registered = State().registered;
  if (auto it = registered.find(name); it != registered.end()) registered.erase(it);
}

void Resources::ClearRegistered() { State().registered.clear(); }
