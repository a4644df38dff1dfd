/*
 * Loads text, textures and materials by name from the "resources" folder under the content root;
 * for text, entries registered in memory win over files. Each load refuses an unfit name first,
 * then builds a path and reads the file whole. A material gets its picture through LoadTexture,
 * which hands the file's text to ParsePixmap. An absent file is not logged by itself, while
 * refused names, unreadable files and malformed content are. Nothing read from disk is cached, so
 * a repeated load reads the file again and makes a new object.
 */
#include "engine/resources/resources.h"

#include "engine/debug/log.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <system_error>

namespace {

struct ResourcesState {
  std::filesystem::path rootOverride;
  // The transparent std::less<> lets find() take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> registered;
};

// Built on first use, so a call made during another file's static initialisation still finds it
// constructed.
ResourcesState& State() {
  static ResourcesState state;
  return state;
}

// Tried in this order, so a .txt file wins over a .csv of the same name; the empty entry matches
// names that already carry their extension.
constexpr std::string_view kExtensions[] = {".txt", ".csv", ".bytes", ""};

void LogRefused(std::string_view name) {
  std::string shown;
  // Spelled out because a raw NUL could cut the message short wherever it is handled as a C
  // string.
  for (char c : name) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
  Debug::LogError("Resources: refused resource name \"" + shown + "\"");
}

// Keeps a name relative, with '/' as its only separator and no step upwards: "a/../b" is refused
// at its second part, while "..a" passes.
bool IsValidName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  // The <= lets a trailing '/' leave one last empty part to refuse: for "a/" start reaches 2, the
  // size.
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

// Reads a whole file; nullopt (with an error) when it exists but cannot be opened.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as stored, line ends included.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError("Resources: could not open " + path.string());
    return std::nullopt;
  }
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The whitespace-separated words of a plain pixmap, comments left out.
class PixmapWords {
 public:
  explicit PixmapWords(std::string_view text) : text_(text) {}

  // Gives nullopt at the end of the text. The returned word is a view into the text passed to the
  // constructor, which must outlive it.
  std::optional<std::string_view> Next() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '#') {
        while (pos_ < text_.size() && text_[pos_] != '\n' && text_[pos_] != '\r') ++pos_;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        ++pos_;
      } else {
        break;
      }
    }
    if (pos_ >= text_.size()) return std::nullopt;
    // A '#' ends a word as well, so "12#note" yields "12".
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_])) && text_[pos_] != '#') ++pos_;
    return text_.substr(start, pos_ - start);
  }

  // The next word as a whole number in [low, high].
  std::optional<int> Number(int low, int high) {
    const auto word = Next();
    if (!word) return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(word->data(), word->data() + word->size(), value);
    // from_chars stops at the first character that does not fit, so the end check is what refuses
    // "12x"; a number too large for int comes back as an error.
    if (ec != std::errc() || end != word->data() + word->size() || value < low || value > high) return std::nullopt;
    return value;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Bounds the pixel allocation at 4096 x 4096 colours, whatever size a file claims.
constexpr int kMaxTextureSide = 4096;

// Expects "P3", width, height and the largest value, then red, green and blue for each pixel. Any
// missing, malformed or out-of-range word gives null, and the caller logs it.
std::shared_ptr<Texture2D> ParsePixmap(std::string_view name, std::string_view text) {
  PixmapWords words(text);
  if (words.Next() != std::optional<std::string_view>("P3")) return nullptr;
  const auto width = words.Number(1, kMaxTextureSide);
  const auto height = words.Number(1, kMaxTextureSide);
  const auto maxValue = words.Number(1, 65535);
  if (!width || !height || !maxValue) return nullptr;
  std::vector<Color> pixels(static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height));
  // Maps 0..maxValue onto 0..1: with a maximum of 255, 51 becomes 0.2.
  const float scale = 1.0f / static_cast<float>(*maxValue);
  // The file lists the top row first; row 0 of a texture is the bottom one.
  for (int row = *height - 1; row >= 0; --row) {
    for (int x = 0; x < *width; ++x) {
      const auto r = words.Number(0, *maxValue);
      const auto g = words.Number(0, *maxValue);
      const auto b = words.Number(0, *maxValue);
      if (!r || !g || !b) return nullptr;
      // In a 3 x 2 image the first triple read goes to row 1, index 1 * 3 + 0 = 3.
      pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(*width) + static_cast<std::size_t>(x)] =
          Color(static_cast<float>(*r) * scale, static_cast<float>(*g) * scale, static_cast<float>(*b) * scale);
    }
  }
  if (words.Next()) return nullptr;  // more values than pixels
  return Texture2D::Create(std::filesystem::path(name).filename().string(), *width, *height, std::move(pixels));
}

}  // namespace

// Worked out on each call, so a new override or environment value applies from the next load.
std::filesystem::path Resources::ContentRoot() {
  const ResourcesState& s = State();
  if (!s.rootOverride.empty()) return s.rootOverride;
  if (const char* env = std::getenv("CATHOME_CONTENT_DIR"); env != nullptr && *env != '\0') return env;
  return BesideExecutable();
}

std::filesystem::path Resources::BesideExecutable() {
  // Read once: the executable does not move while it runs, and lookups happen every load.
  static const std::filesystem::path root = [] {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the built-in path is used as it stands, and a relative one
    // then depends on the working directory.
    if (ec) return std::filesystem::path(CATHOME_CONTENT_BESIDE_BINARY);
    return (exe.parent_path() / CATHOME_CONTENT_BESIDE_BINARY).lexically_normal();
  }();
  return root;
}

// An empty path drops the override and hands the choice back to the environment variable or the
// executable's folder.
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
    // += extends the file name itself, where /= would start a new path part.
    candidate += ext;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(candidate, ec)) continue;
    // The first file found ends the search: if it cannot be opened, the remaining extensions are
    // not tried.
    return ReadFile(candidate);
  }
  return std::nullopt;
}

std::shared_ptr<Texture2D> Resources::LoadTexture(std::string_view name) {
  if (!IsValidName(name)) {
    LogRefused(name);
    return nullptr;
  }
  std::filesystem::path path = ContentRoot() / "resources" / std::filesystem::path(name);
  path += ".ppm";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) return nullptr;
  std::shared_ptr<Texture2D> texture = ParsePixmap(name, *bytes);
  if (!texture) Debug::LogError("Resources: texture " + path.string() + " is not a plain pixmap");
  return texture;
}

// Reads "texture=name" lines, skipping empty ones and '#' comments. An empty file gives a material
// without a texture, while one bad line or failed texture refuses the whole material.
std::shared_ptr<Material> Resources::LoadMaterial(std::string_view name) {
  if (!IsValidName(name)) {
    LogRefused(name);
    return nullptr;
  }
  std::filesystem::path path = ContentRoot() / "resources" / std::filesystem::path(name);
  path += ".mat";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) return nullptr;
  auto material = std::make_shared<Material>(std::filesystem::path(name).filename().string());
  std::string_view rest = *bytes;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    // On a last line without '\n', end is npos and substr takes all that is left.
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t eq = line.find('=');
    const std::string_view key = line.substr(0, eq);
    // Without '=' the key is the whole line, so the npos test is what refuses a bare "texture".
    if (eq == std::string_view::npos || key != "texture") {
      Debug::LogError("Resources: material " + path.string() + ": unknown line \"" + std::string(line) + "\"");
      return nullptr;
    }
    // Taken as written, spaces included: "texture= cat" asks for " cat".
    const std::string textureName(line.substr(eq + 1));
    std::shared_ptr<Texture2D> texture = Resources::LoadTexture(textureName);
    if (!texture) {
      Debug::LogError("Resources: material " + path.string() + ": no texture \"" + textureName + "\"");
      return nullptr;
    }
    // A later texture line replaces an earlier one.
    material->SetMainTexture(std::move(texture));
  }
  return material;
}

void Resources::Register(std::string_view name, std::string text) {
  // LoadText applies the same check before its lookup, so a text stored under a refused name could
  // never be read back.
  if (!IsValidName(name)) {
    LogRefused(name);
    return;
  }
  State().registered.insert_or_assign(std::string(name), std::move(text));
}

void Resources::Unregister(std::string_view name) {
  auto& registered = State().registered;
  // Erased through the iterator because find() accepts a string_view; an unknown name changes
  // nothing.
  if (auto it = registered.find(name); it != registered.end()) registered.erase(it);
}

void Resources::ClearRegistered() { State().registered.clear(); }
