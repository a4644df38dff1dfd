/*
 * Builds a table of sprite sizes from text, logging bad input and carrying on with the rest. Load
 * fetches the text and hands it to Parse, which passes each good line through AddSprite, so a
 * later line with the same name replaces an earlier one.
 */
#include "engine/widgets/ui_atlas.h"

#include "engine/debug/log.h"
#include "engine/resources/resources.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace {

// The whole word must be the number: "12px" stops at the p and is refused, as are "+5", "-3" and a
// value too large for int.
std::optional<int> WholeNumber(const std::string& word) {
  int value = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

bool UIAtlas::AddSprite(std::string name, int width, int height) {
  if (name.empty() || width < 0 || height < 0) {
    Debug::LogError("UIAtlas: refused sprite '" + name + "' of " + std::to_string(width) + "x" +
                    std::to_string(height));
    return false;
  }
  sprites_.insert_or_assign(std::move(name), SpriteSize{width, height});
  return true;
}

std::optional<UIAtlas::SpriteSize> UIAtlas::GetSprite(std::string_view name) const {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  return std::nullopt;
}

std::shared_ptr<UIAtlas> UIAtlas::Parse(std::string_view text) {
  auto atlas = std::make_shared<UIAtlas>();
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Counted before blank and comment lines are skipped, so the logged number matches the line in
    // the text, starting at 1.
    ++number;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    if (words.empty()) continue;
    // The word count is tested first because words[1] and words[2] exist only then; any other
    // count leaves both sizes empty and ends in the error below.
    const auto width = words.size() == 3 ? WholeNumber(words[1]) : std::nullopt;
    const auto height = words.size() == 3 ? WholeNumber(words[2]) : std::nullopt;
    if (!width || !height) {
      Debug::LogError("UIAtlas: line " + std::to_string(number) + " is not \"name width height\"");
      continue;
    }
    atlas->AddSprite(words[0], *width, *height);
  }
  return atlas;
}

std::shared_ptr<UIAtlas> UIAtlas::Load(std::string_view resourceName) {
  const std::optional<std::string> text = Resources::LoadText(resourceName);
  if (!text) {
    Debug::LogError("UIAtlas: no atlas resource '" + std::string(resourceName) + "'");
    return nullptr;
  }
  return Parse(*text);
}
