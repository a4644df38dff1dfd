/*
 * Sets up a mission from its object's name and its LevelsManager. The number in the name becomes
 * the ID, and the grid size gives the row and column counts and, if none was set, the title.
 * Colour and title are then put on the object's own image, its lock and its label.
 */
#include "minigames/drawline/mission.h"

#include "engine/canvas/graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/debug/log.h"
#include "minigames/drawline/levels_manager.h"

#include <charconv>

namespace {

// The number after the first "-" of the name, up to the next "-"; none when it does not parse.
bool NumberInName(const std::string& name, int& out) {
  const std::size_t dash = name.find('-');
  if (dash == std::string::npos) return false;
  const std::size_t end = name.find('-', dash + 1);
  std::string piece = name.substr(dash + 1, end == std::string::npos ? std::string::npos : end - dash - 1);
  // std::from_chars takes no leading plus sign, so one is dropped first.
  if (!piece.empty() && piece.front() == '+') piece.erase(0, 1);
  if (piece.empty()) return false;
  const auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), out);
  // The whole piece has to be used up: "Mission-12" gives 12, while "Mission-12a" is refused.
  return ec == std::errc() && p == piece.data() + piece.size();
}

}  // namespace

void Mission::InitMission() {
  if (!NumberInName(gameObject()->name(), ID)) {
    Debug::LogError("Invalid Mission Name");
    // A refused name such as "Mission-12a" has already written 12 into ID, so it is set back.
    ID = 0;
  }
  levelsManagerComponent = GetComponent<LevelsManager>();
  LevelsManager* levels = levelsManagerComponent.get();
  if (levels && (missionTitle.empty() || missionTitle == "New Mission"))
    missionTitle = std::to_string(levels->numberOfRows) + "x" + std::to_string(levels->numberOfCols);
  Debug::Log("Setting up Mission <b>" + missionTitle + "</b> of ID " + std::to_string(ID));
  if (levels) {
    rowsNumber = levels->numberOfRows;
    colsNumber = levels->numberOfCols;
  }
  if (auto* image = GetComponent<Image>()) image->color = missionColor;
  if (Transform* lock = transform()->Find("Lock")) {
    if (auto* image = lock->gameObject()->GetComponent<Image>()) image->color = missionColor;
  }
  if (Transform* title = transform()->Find("Title")) {
    if (auto* text = title->gameObject()->GetComponent<Text>()) text->SetText(missionTitle);
  }
}
