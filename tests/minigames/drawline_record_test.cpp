/*
 * Checks how the progress of the draw-line missions is rated, stored and shown in the menus. The
 * plain tests exercise the star rating and the two file formats without a scene. The fixture
 * registers a small menu scene and points the persistent data folder to a temporary one; loading
 * that scene makes DataManager read the record, match it with the missions present and write it
 * back if it changed. A test that needs a saved record has to write the file before loading the
 * scene. The keeper survives scene loads, so settings made on it carry over.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/prefab.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "minigames/drawline/data_manager.h"
#include "minigames/drawline/draw_line_record.h"
#include "minigames/drawline/escape_event.h"
#include "minigames/drawline/levels_manager.h"
#include "minigames/drawline/levels_table.h"
#include "minigames/drawline/mission.h"
#include "minigames/drawline/stars_rating.h"
#include "minigames/drawline/table_level.h"
#include "minigames/drawline/ui_extension.h"
#include "tests/minigames/minigame_fixture.h"
#include "tests/support/temp_dir.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

using Record = DrawLineRecord;
using Stars = DrawLineRecord::StarsNumber;
using Missions = DrawLineRecord::Missions;

// A record of two missions, one with a negative ID and every star count.
Missions Sample() {
  return {{1, false, {{1, false, Stars::THREE}, {2, false, Stars::ONE}, {3, true, Stars::ZERO}}},
          {-7, true, {{1, false, Stars::TWO}}},
          {3, true, {}}};
}

// A menu scene of three missions tagged "Mission" (4, 4 and 6 levels) under the mission menu, with the
// record's keeper; the persistent data folder is a fresh one.
class DrawLineMenusTest : public MiniGameTest {
 protected:
  // The data path is set before any scene is built, so that DataManager finds the temporary
  // folder. The scene builder captures this and reads levels_ when the scene is loaded, not here.
  void SetUp() override {
    MiniGameTest::SetUp();
    Application::SetPersistentDataPath(dir_.path().string());
    SceneManager::Register("DrawLineMenus", [this] {
      Instantiate(Prefab("DataManager"));
      std::vector<GameObject*> buttons;
      for (int i = 0; i < 3; ++i) {
        GameObject* go = Instantiate(Prefab("MissionButton"));
        go->SetName("Mission-" + std::to_string(i + 1));
        go->GetComponent<LevelsManager>()->levels.resize(static_cast<std::size_t>(levels_[i]));
        buttons.push_back(go);
      }
      GameObject* menu = Instantiate(Prefab("Missions"));
      for (GameObject* b : buttons) b->transform()->SetParent(menu->transform(), false);
    });
  }
  void OpenMenus() {
    world().LoadSceneNow("DrawLineMenus");
    Step();
  }
  std::filesystem::path File(const char* ext = ".bin") const { return dir_.path() / (std::string("draw-lines") + ext); }
  void Write(const std::string& bytes, const char* ext = ".bin") {
    std::ofstream out(File(ext), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  // Dereferences the result unchecked: the file must exist and hold a valid record, or the test
  // breaks here.
  Missions Saved() const { return *Record::ParseBinary(ReadBytes(File())); }
  // The error lines of the log, each cut after its first ": ".
  static std::vector<std::string> Errors() {
    // The cut keeps the colon and the space, so the varying reason goes and the fixed part can be
    // compared, while the number of lines still shows. A line without ": " stays whole.
    std::vector<std::string> lines;
    for (const LogEntry& e : Debug::Entries()) {
      if (e.level != LogLevel::Error) continue;
      const std::size_t colon = e.text.find(": ");
      lines.push_back(e.text.substr(0, colon == std::string::npos ? std::string::npos : colon + 2));
    }
    return lines;
  }
  static DataManager* Data() { return DataManager::instance->get(); }
  static Mission* MissionNamed(const std::string& name) { return GameObject::Find(name)->GetComponent<Mission>(); }

  // The record a first run makes of the scene.
  Missions SceneRecord() const {
    Missions m;
    for (int i = 0; i < 3; ++i) {
      // Mission 1 is open and the others are locked; inside each mission level 1 is open and the
      // rest are locked.
      DrawLineRecord::MissionData mission{i + 1, i != 0, {}};
      for (int l = 1; l <= levels_[i]; ++l) mission.levelsData.push_back({l, l != 1, Stars::ZERO});
      m.push_back(mission);
    }
    return m;
  }

  int levels_[3] = {4, 4, 6};
  TempDir dir_;
};

// The rating depends on the sum of time and movements against the grid size of 25. A sum of 50,
// twice the size, still earns three stars and 51 two; 74 still earns two, and 75, three times the
// size, earns one. Both functions have to agree on these limits.
TEST(DrawLineStars, TimeAndMovesRateAgainstTheGridSize) {
  const struct {
    int time, movements;
    Stars stars;
    AwesomeDialog::StarsNumber dialog;
  } cases[] = {{10, 15, Stars::THREE, AwesomeDialog::StarsNumber::THREE}, {25, 25, Stars::THREE, AwesomeDialog::StarsNumber::THREE},
               {25, 26, Stars::TWO, AwesomeDialog::StarsNumber::TWO},     {30, 30, Stars::TWO, AwesomeDialog::StarsNumber::TWO},
               {37, 37, Stars::TWO, AwesomeDialog::StarsNumber::TWO},     {40, 35, Stars::ONE, AwesomeDialog::StarsNumber::ONE},
               {400, 0, Stars::ONE, AwesomeDialog::StarsNumber::ONE}};
  for (const auto& c : cases) {
    EXPECT_EQ(StarsRating::GetLevelStarsRating(c.time, c.movements, 25), c.stars) << c.time + c.movements;
    EXPECT_EQ(StarsRating::GetAwesomeDialogStarsRating(c.time, c.movements, 25), c.dialog) << c.time + c.movements;
  }
}

TEST(DrawLineRecordFormats, BothFormatsRoundTrip) {
  // A mission list that is empty and a mission without levels are valid records, not the same as
  // no record.
  for (const Missions& m : {Sample(), Missions{}, Missions{{0, true, {}}}}) {
    EXPECT_EQ(Record::ParseBinary(Record::WriteBinary(m)), m);
    EXPECT_EQ(Record::ParseXml(Record::WriteXml(m)), m);
  }
  // The binary layout, byte by byte, for one mission of one level.
  const std::string bytes = Record::WriteBinary({{258, false, {{-2, true, Stars::TWO}}}});
  // Numbers are four bytes, lowest first: after DLR1 and the mission count 1 comes the ID 258 =
  // 0x0102 as 02 01 00 00, the lock 00, the level count 1, the ID -2 as FE FF FF FF, the lock 01
  // and the stars 02. The length 23 = 4 + 4 + 9 + 6 is passed because the text holds zero bytes,
  // at which a plain literal would end.
  EXPECT_EQ(bytes, std::string("DLR1\x01\x00\x00\x00\x02\x01\x00\x00\x00\x01\x00\x00\x00\xFE\xFF\xFF\xFF\x01\x02", 23));
  // XML as another writer may lay it out: comments, other white space, entities in text, empty elements.
  const std::string xml =
      "<?xml version=\"1.0\"?><!-- saved --><ArrayOfMissionData>\r\n<MissionData><ID> 4 </ID><isLocked>true</isLocked>"
      "<levelsData/></MissionData></ArrayOfMissionData>\n";
  EXPECT_EQ(Record::ParseXml(xml), (Missions{{4, true, {}}}));
}

// Malformed files count as no record; each gives its reason.
TEST(DrawLineRecordFormats, MalformedFilesGiveNoRecord) {
  const std::string good = Record::WriteBinary(Sample());
  for (std::size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(Record::ParseBinary(good.substr(0, n))) << "cut at " << n;
  const std::string goodXml = Record::WriteXml(Sample());
  for (std::size_t n = 0; n < goodXml.size(); ++n) {
    if (goodXml.find_first_not_of(" \n", n) == std::string::npos) break;  // only trailing white space is cut
    EXPECT_FALSE(Record::ParseXml(goodXml.substr(0, n))) << "cut at " << n;
  }
  // Overwrites one byte of the sample. The offsets follow from the layout: magic 0 to 3, mission
  // count 4 to 7, first mission's ID 8 to 11, its lock 12, its level count 13 to 16, then the
  // first level's ID 17 to 20, lock 21 and stars 22. A change of layout or of the sample moves
  // them.
  const auto withByte = [&good](std::size_t at, char b) {
    std::string s = good;
    s[at] = b;
    return s;
  };
  const auto count = [](std::uint32_t n) {
    std::string s = "DLR1";
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    return s;
  };
  // Bodies are sized so that one rule at a time is broken. A mission without levels takes 9 bytes
  // and a level 6, so 257 * 9 and 4097 * 6 zero bytes fill the announced counts and leave the
  // count itself as the reason. 4097 is 0x1001, written 01 10 00 00. The last case is 8 header
  // bytes plus kMaxBytes - 7, one byte over the limit.
  const struct {
    const char* name;
    std::string bytes;
  } binary[] = {
      {"bad magic", withByte(3, '2')},
      {"locked 2 on a mission", withByte(12, 2)},
      {"locked 2 on a level", withByte(21, 2)},
      {"stars 4", withByte(22, 4)},
      {"257 missions", count(257) + std::string(257 * 9, '\0')},
      {"a mission count past the file", count(2) + std::string(9, '\0')},
      {"4097 levels", count(1) + std::string(5, '\0') + std::string("\x01\x10\x00\x00", 4) + std::string(4097 * 6, '\0')},
      {"a level count past the file", count(1) + std::string(5, '\0') + std::string("\x02\x00\x00\x00", 4) + std::string(6, '\0')},
      {"trailing bytes", good + '\0'},
      {"over 1 MiB", count(0) + std::string(Record::kMaxBytes - 7, '\0')},
  };
  for (const auto& c : binary) {
    std::string why;
    EXPECT_FALSE(Record::ParseBinary(c.bytes, &why)) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
  }
  const std::string level =
      "<LevelData><ID>1</ID><isLocked>false</isLocked><starsNumber>ONE</starsNumber></LevelData>";
  const auto doc = [](const std::string& levelsData) {
    return "<ArrayOfMissionData><MissionData><ID>1</ID><isLocked>false</isLocked><levelsData>" + levelsData +
           "</levelsData></MissionData></ArrayOfMissionData>";
  };
  // The unedited document has to parse; otherwise the refusals below would prove nothing about the
  // edits.
  ASSERT_TRUE(Record::ParseXml(doc(level)));
  // Changes the first match, and the text must occur, since replace throws when find gives npos.
  // The mission's ID comes before the level's, so edits of the ID hit the mission; the lock case
  // includes the following starsNumber tag to reach the level's lock.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = doc(level);
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  std::string deep = "<a><a><a><a><a><a><a><a><a></a></a></a></a></a></a></a></a></a>";
  // 2147483648 is 2^31, one more than a signed 32-bit number holds. In the last case the document
  // is valid and followed by spaces, which are allowed after the root, so the size alone is the
  // reason to refuse it.
  const struct {
    const char* name;
    std::string text;
  } xml[] = {
      {"an undeclared entity", replaced("<ID>1</ID>", "<ID>&one;</ID>")},
      {"a character reference", replaced("<ID>1</ID>", "<ID>&#49;</ID>")},
      {"an unknown element", replaced("<starsNumber>ONE</starsNumber>", "<stars>ONE</stars>")},
      {"an extra element", replaced("</LevelData>", "<note/></LevelData>")},
      {"elements out of order", doc("<LevelData><isLocked>false</isLocked><ID>1</ID><starsNumber>ONE</starsNumber></LevelData>")},
      {"stars by number", replaced(">ONE<", ">1<")},
      {"locked as 1", replaced("<isLocked>false</isLocked><starsNumber>", "<isLocked>1</isLocked><starsNumber>")},
      {"an ID that is no number", replaced("<ID>1</ID>", "<ID>1x</ID>")},
      {"an ID past 32 bits", replaced("<ID>1</ID>", "<ID>2147483648</ID>")},
      {"a DTD", "<!DOCTYPE ArrayOfMissionData [<!ENTITY a \"b\">]>" + doc(level)},
      {"an attribute", replaced("<ArrayOfMissionData>", "<ArrayOfMissionData xmlns=\"x\">")},
      {"a CDATA section", replaced("<ID>1</ID>", "<ID><![CDATA[1]]></ID>")},
      {"a mismatched tag", replaced("</ID>", "</Id>")},
      {"text beside elements", replaced("<levelsData>", "<levelsData>x")},
      {"a second root", doc(level) + "<ArrayOfMissionData/>"},
      {"too deep", deep},
      {"another root", "<Missions/>"},
      {"empty", ""},
      {"over 1 MiB", doc(level) + std::string(Record::kMaxBytes, ' ')},
  };
  for (const auto& c : xml) {
    std::string why;
    EXPECT_FALSE(Record::ParseXml(c.text, &why)) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
  }
}

TEST_F(DrawLineMenusTest, AFirstRunWritesTheSceneRecordAndLocksAllButTheFirstMission) {
  OpenMenus();
  ASSERT_TRUE(std::filesystem::exists(File()));
  EXPECT_EQ(Saved(), SceneRecord());
  // Tells what was found on loading: there was no file, and that stays the answer after the new
  // record has been written.
  EXPECT_TRUE(Data()->isNullOrEmptyRecord());
  EXPECT_EQ(Data()->filterdMissionsData, SceneRecord());
  EXPECT_TRUE(Logged(LogLevel::Info, "Saving Data to Binary File"));
  EXPECT_FALSE(MissionNamed("Mission-1")->isLocked);
  EXPECT_FALSE(GameObject::Find("Mission-1/Lock")->GetComponent<Image>()->enabled());
  EXPECT_TRUE(GameObject::Find("Mission-1")->GetComponent<Button>()->IsInteractable());
  for (const char* name : {"Mission-2", "Mission-3"}) {
    EXPECT_TRUE(MissionNamed(name)->isLocked) << name;
    EXPECT_TRUE(GameObject::Find(std::string(name) + "/Lock")->GetComponent<Image>()->enabled()) << name;
    EXPECT_FALSE(GameObject::Find(name)->GetComponent<Button>()->IsInteractable()) << name;
  }
  EXPECT_EQ(GameObject::Find("Mission-3/Title")->GetComponent<Text>()->text(), "5x5");
}

TEST_F(DrawLineMenusTest, ASavedRecordIsKeptAndAChangedLevelCountReplacesItsEntry) {
  Missions saved = SceneRecord();
  saved[0].levelsData[1] = {2, false, Stars::TWO};
  // This unlock is meant to be lost: with three saved levels against four in the scene, mission 2
  // takes the scene's entry and is locked again.
  saved[1].isLocked = false;
  saved[1].levelsData.pop_back();  // the scene's mission 2 now has one level more
  saved.push_back({9, false, {}});  // a mission the scene no longer has
  Write(Record::WriteBinary(saved));
  OpenMenus();
  Missions expected = SceneRecord();
  // Mission 1 has an unchanged count of four, so its saved stars survive; mission 9 is not in the
  // scene and drops out.
  expected[0] = saved[0];
  EXPECT_TRUE(Data()->needsToSave());
  EXPECT_EQ(Data()->filterdMissionsData, expected);
  EXPECT_EQ(Saved(), expected);
  EXPECT_TRUE(MissionNamed("Mission-2")->isLocked);

  // The same again finds nothing to change and writes nothing.
  Debug::ClearEntries();
  world().LoadSceneNow("DrawLineMenus");
  Step();
  EXPECT_FALSE(Data()->needsToSave());
  EXPECT_FALSE(Logged(LogLevel::Info, "Saving Data to Binary File"));
}

TEST_F(DrawLineMenusTest, TheKeeperOutlivesSceneLoadsAndALaterCopyGoes) {
  OpenMenus();
  DataManager* first = Data();
  // The scene's builder makes another DataManager, which has to give way to the first.
  world().LoadSceneNow("DrawLineMenus");
  Step();
  EXPECT_EQ(Data(), first);
  EXPECT_EQ(world().FindObjectsOfType<DataManager>().size(), 1u);
}

TEST_F(DrawLineMenusTest, ResetGameDataUnlocksMissionOneAndEachLevelOneAndClearsTheStars) {
  Missions saved = SceneRecord();
  for (auto& m : saved) {
    m.isLocked = false;
    for (auto& l : m.levelsData) l = {l.ID, false, Stars::THREE};
  }
  Write(Record::WriteBinary(saved));
  OpenMenus();
  Data()->ResetGameData();
  EXPECT_EQ(Saved(), SceneRecord());
  EXPECT_TRUE(Logged(LogLevel::Info, "Game Data has been reset successfully"));

  std::filesystem::remove(File());
  Debug::ClearEntries();
  Data()->ResetGameData();
  EXPECT_FALSE(std::filesystem::exists(File())) << "without a record nothing happens";
  EXPECT_TRUE(Logged(LogLevel::Info, File().string() + " is not exists"));
}

TEST_F(DrawLineMenusTest, TheXmlFormatKeepsTheSameRecord) {
  world().LoadSceneNow("DrawLineMenus");  // not yet stepped: the first run already happened in binary
  // Removed so that the check below shows the XML run leaving no binary file.
  std::filesystem::remove(File());
  Data()->serilizationMethod = DataManager::SerilizationMethod::XML;
  Data()->InitGameData();
  EXPECT_FALSE(std::filesystem::exists(File()));
  ASSERT_TRUE(std::filesystem::exists(File(".xml")));
  EXPECT_TRUE(Logged(LogLevel::Info, "Saving Data to XML File"));
  EXPECT_EQ(Record::ParseXml(ReadBytes(File(".xml"))), SceneRecord());
  EXPECT_EQ(Data()->LoadMissionsFromFile(), SceneRecord());
  EXPECT_TRUE(Logged(LogLevel::Info, "Loading Data from XML File"));
}

// A malformed file: no record, one log line, and the scene record written over it.
TEST_F(DrawLineMenusTest, AMalformedFileCountsAsNoRecordAndIsRewritten) {
  const std::string good = Record::WriteBinary(SceneRecord());
  std::vector<std::pair<std::string, std::string>> files;
  // The record has 8 + 3 * 9 + 14 * 6 = 119 bytes, so steps of 7 give 17 cuts, from 0 to 112
  // bytes; the whole record is not among them.
  for (std::size_t n = 0; n < good.size(); n += 7) files.emplace_back("cut at " + std::to_string(n), good.substr(0, n));
  std::string stars = good;
  // The last byte is the star count of the last level, and 4 is outside the range, as is 2 for the
  // lock at offset 12.
  stars[good.size() - 1] = 4;
  std::string locked = good;
  locked[12] = 2;
  files.emplace_back("bad magic", "DLR2" + good.substr(4));
  files.emplace_back("stars 4", stars);
  files.emplace_back("locked 2", locked);
  files.emplace_back("a count past the limit", std::string("DLR1\xFF\xFF\xFF\xFF", 8));
  files.emplace_back("trailing bytes", good + "x");
  files.emplace_back("1 MiB + 1", std::string(Record::kMaxBytes + 1, 'D'));
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    Write(bytes);
    // Cleared just before the load, so that Errors sees the lines of this file alone.
    Debug::ClearEntries();
    world().LoadSceneNow("DrawLineMenus");
    Step();
    EXPECT_EQ(Errors(), std::vector<std::string>{File().string() + " is not a record of missions, so it counts as none: "})
        << "one line, with the reason after the colon";
    EXPECT_TRUE(Data()->isNullOrEmptyRecord());
    EXPECT_EQ(Saved(), SceneRecord());
  }
  // The same for the XML file: an undeclared entity and an unknown element.
  for (const char* text : {"<ArrayOfMissionData>&nbsp;</ArrayOfMissionData>", "<ArrayOfMissionData><Mission/></ArrayOfMissionData>"}) {
    Write(text, ".xml");
    world().LoadSceneNow("DrawLineMenus");
    Data()->serilizationMethod = DataManager::SerilizationMethod::XML;
    Debug::ClearEntries();
    Data()->InitGameData();
    EXPECT_EQ(Errors(), std::vector<std::string>{File(".xml").string() + " is not a record of missions, so it counts as none: "});
    EXPECT_EQ(Record::ParseXml(ReadBytes(File(".xml"))), SceneRecord()) << text;
    // The keeper lives on, so without this the next load would read and write XML instead of the
    // binary file.
    Data()->serilizationMethod = DataManager::SerilizationMethod::BINARY;
  }
}

TEST_F(DrawLineMenusTest, TheLevelTableShowsLocksAndStarsOfTheWantedMission) {
  Missions saved = SceneRecord();
  saved[0].levelsData[1] = {2, false, Stars::TWO};
  saved[0].levelsData[2] = {3, false, Stars::ZERO};
  Write(Record::WriteBinary(saved));
  OpenMenus();
  // Has to be set before the table is made, which takes its title and levels from the wanted
  // mission.
  Mission::wantedMission = Handle<Mission>(MissionNamed("Mission-1"));
  MissionNamed("Mission-1")->missionColor = Color::red();
  Instantiate(Prefab("LevelsTable"));
  Step();
  ASSERT_EQ(LevelsTable::tableLevels->size(), 4u);
  EXPECT_TRUE(Logged(LogLevel::Info, "New levels have been created"));
  EXPECT_EQ(GameObject::Find("TopTitle")->GetComponent<Text>()->text(), "5x5");
  const auto star = [](int level, const char* name) {
    return GameObject::Find("Level-" + std::to_string(level) + "/Stars/" + name)->GetComponent<SpriteRenderer>()->sprite()->name();
  };
  EXPECT_EQ(star(2, "FirstStar"), "starOn");
  EXPECT_EQ(star(2, "SecondStar"), "starOn");
  EXPECT_EQ(star(2, "ThirdStar"), "starOff");
  EXPECT_EQ(star(3, "FirstStar"), "starOff");
  EXPECT_EQ(GameObject::Find("Level-2")->GetComponent<TableLevel>()->starsNumber, Stars::TWO);
  EXPECT_EQ(GameObject::Find("Level-2/LevelTitle")->GetComponent<Text>()->text(), "2");
  EXPECT_FALSE(GameObject::Find("Level-2/Lock"));
  EXPECT_TRUE(GameObject::Find("Level-2")->GetComponent<Button>()->IsInteractable());
  // A locked level stays as the template shows it.
  EXPECT_TRUE(GameObject::Find("Level-4/Lock"));
  EXPECT_FALSE(GameObject::Find("Level-4/Stars"));
  EXPECT_FALSE(GameObject::Find("Level-4")->GetComponent<Button>()->IsInteractable());
  EXPECT_EQ(GameObject::Find("Level-4")->GetComponent<Image>()->color, Color::red());
}

TEST_F(DrawLineMenusTest, OnScrollEnablesOnlyTheLevelsInTheVisibleBand) {
  OpenMenus();
  Mission::wantedMission = Handle<Mission>(MissionNamed("Mission-3"));
  GameObject* table = Instantiate(Prefab("LevelsTable"));
  ASSERT_EQ(LevelsTable::tableLevels->size(), 6u);
  // The band runs from -8 to 8, with the lower edge inside and the upper one outside: -8 is shown
  // and 8 is not, while 7.9 is in and -8.1 out.
  const float ys[] = {8.0f, -8.0f, 7.9f, -8.1f, 0.0f, 30.0f};
  for (std::size_t i = 0; i < 6; ++i) {
    Transform* t = LevelsTable::tableLevels.get()[i]->transform();
    t->SetPosition(Vector3(0.0f, ys[i], 0.0f));
  }
  auto* levels = table->GetComponent<LevelsTable>();
  levels->OnScroll();
  const bool shown[] = {false, true, true, false, true, false};
  for (std::size_t i = 0; i < 6; ++i) {
    TableLevel* level = LevelsTable::tableLevels.get()[i].get();
    EXPECT_EQ(level->GetComponent<Image>()->enabled(), shown[i]) << ys[i];
    EXPECT_EQ(level->GetComponent<Button>()->enabled(), shown[i]) << ys[i];
    // true asks for inactive children as well, such as the hidden parts of a locked level.
    for (Image* image : level->gameObject()->GetComponentsInChildren<Image>(true)) EXPECT_EQ(image->enabled(), shown[i]);
    for (Text* text : level->gameObject()->GetComponentsInChildren<Text>(true)) EXPECT_EQ(text->enabled(), shown[i]);
  }
  for (std::size_t i = 0; i < 6; ++i) LevelsTable::tableLevels.get()[i]->transform()->SetPosition(Vector3::zero());
  levels->OnScroll();
  EXPECT_TRUE(LevelsTable::tableLevels.get()[0]->GetComponent<Image>()->enabled());
}

}  // namespace

namespace {

TEST_F(DrawLineMenusTest, ALevelButtonWithoutAnIdTakesTheNumberInItsName) {
  OpenMenus();
  GameObject* go = Instantiate(Prefab("TableLevel"));
  go->SetName("Level-7");
  auto* level = go->GetComponent<TableLevel>();
  // -1 means no ID yet. Name and ID are set before the first Step, in which the number is read
  // from the name.
  level->ID = -1;
  Step();
  EXPECT_EQ(level->ID, 7);
  GameObject* other = Instantiate(Prefab("TableLevel"));
  other->SetName("Level-9");
  Step();
  EXPECT_EQ(other->GetComponent<TableLevel>()->ID, 1) << "a set ID stays";
}

TEST_F(DrawLineMenusTest, SetSizeResizesAboutThePivot) {
  OpenMenus();
  auto* rect = Instantiate(Prefab("TableLevel"))->GetComponent<RectTransform>();
  rect->pivot = Vector2(0.25f, 1.0f);
  const Vector2 min = rect->offsetMin(), max = rect->offsetMax();  // 90 x 90 about the origin
  UIExtension::SetSize(rect, Vector2(130.0f, 50.0f));
  // The size changes from 90 x 90 to 130 x 50, by 40 and -40, and the pivot splits the change. In
  // x a quarter, 10, goes to the left and 30 to the right. In y the pivot is at the top, so the
  // top edge stays and the bottom edge rises by 40.
  EXPECT_EQ(rect->offsetMin(), min - Vector2(40.0f * 0.25f, -40.0f * 1.0f));
  EXPECT_EQ(rect->offsetMax(), max + Vector2(40.0f * 0.75f, 0.0f));
}

}  // namespace

namespace {

TEST_F(DrawLineMenusTest, TheBackKeyOpensTheNamedSceneAndTheSplashOpensMain) {
  OpenMenus();
  auto* escape = Instantiate(Prefab("EscapeEvent"))->GetComponent<EscapeEvent>();
  KeyDown(KeyCode::Escape);
  Step(5);
  EXPECT_EQ(Scene(), "DrawLineMenus") << "no scene named: nothing";
  escape->sceneName = "SelectLittleGameScene";
  escape->leaveTheApplication = true;
  // The key has to be released for a frame before it can count as a new press.
  KeyUp(KeyCode::Escape);
  Step();
  KeyDown(KeyCode::Escape);
  Step(5);
  EXPECT_EQ(Scene(), "DrawLineMenus") << "leaving the application without its dialog: nothing";
  escape->leaveTheApplication = false;
  KeyUp(KeyCode::Escape);
  Step();
  KeyDown(KeyCode::Escape);
  Step(2);
  EXPECT_EQ(Scene(), "DrawLineMenus") << "the load takes its frames";
  Step(3);
  EXPECT_EQ(Scene(), "SelectLittleGameScene");

  Instantiate(Prefab("Logo"));
  // 4.9 s is just short of the splash time and 5.1 s just past it. Main is not registered here, so
  // the error line is the sign that the splash asked for it.
  Advance(4.9f);
  EXPECT_FALSE(Logged(LogLevel::Error, "Scene 'Main' is not in the build"));
  Advance(0.2f);
  EXPECT_TRUE(Logged(LogLevel::Error, "Scene 'Main' is not in the build"));
}

}  // namespace
