#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The sprites a set of widgets draws from, by name, each with its size in pixels.
class UIAtlas {
 public:
  struct SpriteSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const SpriteSize&, const SpriteSize&) = default;
  };

  // Adds or replaces a sprite; false, with an error in the log, for an empty name or a negative side.
  bool AddSprite(std::string name, int width, int height);
  std::optional<SpriteSize> GetSprite(std::string_view name) const;
  std::size_t spriteCount() const { return sprites_.size(); }

  // An atlas from text: one sprite a line, "name width height"; "#" starts a comment, blank lines are
  // skipped. A line that is not a name and two whole numbers of 0 or more is left out with an error.
  static std::shared_ptr<UIAtlas> Parse(std::string_view text);
  // Parse of the text resource `resourceName`; null, with an error, when it is missing.
  static std::shared_ptr<UIAtlas> Load(std::string_view resourceName);

 private:
  std::map<std::string, SpriteSize, std::less<>> sprites_;
};
