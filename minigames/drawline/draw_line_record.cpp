/*
 * Converts the list of missions and levels to and from two formats, a compact binary one and a
 * small subset of XML. The binary side writes with PutU32 and reads through Reader, which checks
 * the bytes left before each access. The XML side first builds a tree of Node with XmlParser, and
 * ParseXml then checks names, order and values in that tree. Both parsers are strict: they return
 * a whole list or nothing, with the reason passed out through Fail. A change to a writer therefore
 * needs the same change in its parser.
 */
#include "minigames/drawline/draw_line_record.h"

#include <charconv>
#include <cstdint>
#include <memory>

namespace {

using Missions = DrawLineRecord::Missions;
using StarsNumber = DrawLineRecord::StarsNumber;

constexpr std::string_view kMagic = "DLR1";
// The position in this list is the number stored in the binary form and the index used by
// WriteXml, so reordering it would change what saved files mean.
constexpr const char* kStarNames[] = {"ZERO", "ONE", "TWO", "THREE"};

// Lets a parser report and leave in one return statement; the caller may pass null when it does
// not want the reason.
std::optional<Missions> Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

// ---- binary

void PutU32(std::string& out, std::uint32_t v) {
  // The lowest byte goes first whatever the machine's own order: 258 is written as 02 01 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

// A cursor over borrowed bytes, which must outlive it. at_ never passes the end, so size minus at_
// cannot wrap around, and a read that fails leaves the cursor where it was.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool U8(std::uint8_t& v) {
    if (bytes_.size() - at_ < 1) return false;
    v = static_cast<std::uint8_t>(bytes_[at_++]);
    return true;
  }
  bool U32(std::uint32_t& v) {
    if (bytes_.size() - at_ < 4) return false;
    v = 0;
    // Each byte becomes unsigned before it is widened; a negative char would otherwise fill the
    // higher bits with ones.
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{static_cast<std::uint8_t>(bytes_[at_ + static_cast<std::size_t>(i)])} << (8 * i);
    at_ += 4;
    return true;
  }
  bool I32(int& v) {
    std::uint32_t u = 0;
    if (!U32(u)) return false;
    v = static_cast<int>(static_cast<std::int32_t>(u));
    return true;
  }
  // Two outcomes are kept apart: a false return means the bytes ran out, while bad means a byte
  // other than 0 or 1. Each successful call overwrites bad, so callers test it before reading the
  // next flag.
  bool Bool(bool& v, bool& bad) {
    std::uint8_t b = 0;
    if (!U8(b)) return false;
    bad = b > 1;
    v = b == 1;
    return true;
  }
  std::size_t left() const { return bytes_.size() - at_; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// ---- XML

struct Node {
  std::string name;
  std::string text;
  std::vector<std::unique_ptr<Node>> children;
};

// A recursive parser for plain elements, text, comments and the five predefined entities. at_
// marks the next unread character and each method moves it past what it accepted. A null or false
// result ends the whole parse.
class XmlParser {
 public:
  explicit XmlParser(std::string_view s) : s_(s) {}

  std::unique_ptr<Node> Document(std::string& error) {
    // The declaration is optional and its contents, the encoding included, are skipped unread.
    if (Starts("<?xml")) {
      const std::size_t end = s_.find("?>", at_);
      if (end == std::string_view::npos) return Error(error, "an unterminated declaration");
      at_ = end + 2;
    }
    if (!Misc(error)) return nullptr;
    if (!Starts("<")) return Error(error, "no root element");
    std::unique_ptr<Node> root = Element(1, error);
    if (!root) return nullptr;
    if (!Misc(error)) return nullptr;
    // A second root or stray text after the first one is refused.
    if (at_ != s_.size()) return Error(error, "content after the root element");
    return root;
  }

 private:
  std::unique_ptr<Node> Error(std::string& error, std::string why) {
    // The first reason is kept, so the innermost cause is not replaced on the way out.
    if (error.empty()) error = std::move(why);
    return nullptr;
  }
  // Near the end substr returns a shorter piece, which simply fails to match.
  bool Starts(std::string_view p) const { return s_.substr(at_, p.size()) == p; }
  static bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  static bool NameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
  static bool NameChar(char c) { return NameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

  // White space and comments between elements.
  bool Misc(std::string& error) {
    while (at_ < s_.size()) {
      if (Space(s_[at_])) {
        ++at_;
      } else if (Starts("<!--")) {
        if (!Comment(error)) return false;
      } else {
        break;
      }
    }
    return true;
  }
  bool Comment(std::string& error) {
    // The search starts after the four opening characters, so their dashes cannot also serve as
    // the closing ones.
    const std::size_t end = s_.find("-->", at_ + 4);
    if (end == std::string_view::npos) {
      Error(error, "an unterminated comment");
      return false;
    }
    at_ = end + 3;
    return true;
  }
  bool Name(std::string& out) {
    if (at_ >= s_.size() || !NameStart(s_[at_])) return false;
    const std::size_t from = at_;
    while (at_ < s_.size() && NameChar(s_[at_])) ++at_;
    out = std::string(s_.substr(from, at_ - from));
    return true;
  }
  bool Entity(std::string& text, std::string& error) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const auto& [name, c] : kEntities) {
      if (Starts(name)) {
        // The decoded character goes straight into the text and is not read again, so &amp;lt;
        // gives the four characters &lt; and not a bracket.
        text.push_back(c);
        at_ += name.size();
        return true;
      }
    }
    Error(error, "an undeclared entity");
    return false;
  }

  std::unique_ptr<Node> Element(int depth, std::string& error) {
    // The limit bounds the recursion, and so the stack, whatever the input holds. The record
    // itself nests five deep, from the root down to a level's ID.
    if (depth > DrawLineRecord::kMaxDepth) return Error(error, "elements nested too deep");
    // Callers come here with at_ on the opening bracket.
    ++at_;  // '<'
    auto node = std::make_unique<Node>();
    if (!Name(node->name)) return Error(error, "a malformed element name");
    while (at_ < s_.size() && Space(s_[at_])) ++at_;
    if (Starts("/>")) {
      at_ += 2;
      return node;
    }
    // After the name and optional spaces the tag has to close, which is how attributes are turned
    // away.
    if (!Starts(">")) return Error(error, "attributes or a malformed tag");
    ++at_;
    bool textSeen = false;
    while (true) {
      if (at_ >= s_.size()) return Error(error, "an unclosed element");
      const char c = s_[at_];
      if (c == '<') {
        if (Starts("</")) {
          at_ += 2;
          std::string closing;
          if (!Name(closing) || closing != node->name) return Error(error, "a mismatched closing tag");
          while (at_ < s_.size() && Space(s_[at_])) ++at_;
          if (!Starts(">")) return Error(error, "a malformed closing tag");
          ++at_;
          break;
        }
        if (Starts("<!--")) {
          if (!Comment(error)) return nullptr;
          continue;
        }
        // This test has to follow the one for comments, since a comment also begins with these two
        // characters.
        if (Starts("<!") || Starts("<?")) return Error(error, "a DTD, section or instruction");
        std::unique_ptr<Node> child = Element(depth + 1, error);
        if (!child) return nullptr;
        node->children.push_back(std::move(child));
      } else if (c == '&') {
        if (!Entity(node->text, error)) return nullptr;
        textSeen = true;
      } else {
        // White space does not count as text, so indentation between child elements is allowed; it
        // is stored all the same, and the readers trim it.
        if (!Space(c)) textSeen = true;
        node->text.push_back(c);
        ++at_;
      }
    }
    // Checked once the element is closed, because text may come before or after the children.
    if (textSeen && !node->children.empty()) return Error(error, "text mixed with elements");
    return node;
  }

  std::string_view s_;
  std::size_t at_ = 0;
};

std::string Trimmed(const std::string& s) {
  std::size_t from = 0, to = s.size();
  while (from < to && (s[from] == ' ' || s[from] == '\t' || s[from] == '\n' || s[from] == '\r')) ++from;
  while (to > from && (s[to - 1] == ' ' || s[to - 1] == '\t' || s[to - 1] == '\n' || s[to - 1] == '\r')) --to;
  return s.substr(from, to - from);
}

// A leaf element of the given name.
const Node* Leaf(const Node& parent, std::size_t i, std::string_view name) {
  // A missing, misnamed or nested element gives null, which the Read functions refuse, so ParseXml
  // can chain the calls without checks in between.
  if (i >= parent.children.size()) return nullptr;
  const Node* n = parent.children[i].get();
  return n->name == name && n->children.empty() ? n : nullptr;
}

bool ReadInt(const Node* n, int& out) {
  if (!n) return false;
  const std::string t = Trimmed(n->text);
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  // The number must fill the whole trimmed text: 12 passes, while 12a stops early and is refused.
  // An out-of-range value fails through ec.
  return !t.empty() && ec == std::errc() && p == t.data() + t.size();
}

bool ReadBool(const Node* n, bool& out) {
  if (!n) return false;
  const std::string t = Trimmed(n->text);
  // Just these two lower-case words are accepted, the same ones WriteXml produces.
  if (t != "true" && t != "false") return false;
  out = t == "true";
  return true;
}

bool ReadStars(const Node* n, StarsNumber& out) {
  if (!n) return false;
  const std::string t = Trimmed(n->text);
  for (int i = 0; i < 4; ++i) {
    if (t == kStarNames[i]) {
      out = static_cast<StarsNumber>(i);
      return true;
    }
  }
  return false;
}

std::string Escaped(int v) { return std::to_string(v); }

}  // namespace

// Gives the first level with the ID, or null. The pointer leads into levelsData and is invalid
// once that vector grows.
DrawLineRecord::LevelData* DrawLineRecord::MissionData::FindLevelDataById(int id) {
  for (LevelData& level : levelsData) {
    if (level.ID == id) return &level;
  }
  return nullptr;
}

// Layout: the four-character mark, the mission count, then 9 bytes per mission and 6 per level.
// One mission with two levels takes 4 + 4 + 9 + 12 = 29 bytes.
std::string DrawLineRecord::WriteBinary(const Missions& missions) {
  std::string out(kMagic);
  PutU32(out, static_cast<std::uint32_t>(missions.size()));
  for (const MissionData& m : missions) {
    // A negative ID survives the trip: -1 is stored as four FF bytes and I32 turns it back.
    PutU32(out, static_cast<std::uint32_t>(m.ID));
    out.push_back(static_cast<char>(m.isLocked ? 1 : 0));
    PutU32(out, static_cast<std::uint32_t>(m.levelsData.size()));
    for (const LevelData& l : m.levelsData) {
      PutU32(out, static_cast<std::uint32_t>(l.ID));
      out.push_back(static_cast<char>(l.isLocked ? 1 : 0));
      out.push_back(static_cast<char>(static_cast<int>(l.starsNumber)));
    }
  }
  return out;
}

std::optional<DrawLineRecord::Missions> DrawLineRecord::ParseBinary(std::string_view bytes, std::string* error) {
  if (bytes.size() > kMaxBytes) return Fail(error, "the file is larger than 1 MiB");
  // A file shorter than the mark gives a shorter piece and fails here, so the substr below starts
  // within the data.
  if (bytes.substr(0, kMagic.size()) != kMagic) return Fail(error, "the file does not start with DLR1");
  Reader in(bytes.substr(kMagic.size()));
  std::uint32_t count = 0;
  if (!in.U32(count)) return Fail(error, "the file ends inside the mission count");
  if (count > kMaxMissions) return Fail(error, "more than 256 missions");
  // Each mission takes at least 9 bytes, each level 6: a count past the file is refused before anything grows.
  if (std::size_t{count} * 9 > in.left()) return Fail(error, "the mission count runs past the file");
  Missions missions;
  missions.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    MissionData m;
    bool bad = false;
    std::uint32_t levels = 0;
    if (!in.I32(m.ID) || !in.Bool(m.isLocked, bad) || !in.U32(levels)) return Fail(error, "the file ends inside a mission");
    if (bad) return Fail(error, "a mission's locked flag is not 0 or 1");
    if (levels > kMaxLevels) return Fail(error, "more than 4096 levels in a mission");
    // Tested before reserve, so a false count cannot claim memory: 100 levels need 600 bytes still
    // unread.
    if (std::size_t{levels} * 6 > in.left()) return Fail(error, "a level count runs past the file");
    m.levelsData.reserve(levels);
    for (std::uint32_t j = 0; j < levels; ++j) {
      LevelData l;
      std::uint8_t stars = 0;
      if (!in.I32(l.ID) || !in.Bool(l.isLocked, bad) || !in.U8(stars)) return Fail(error, "the file ends inside a level");
      if (bad) return Fail(error, "a level's locked flag is not 0 or 1");
      // The range is checked before the cast, which keeps the value usable as an index into
      // kStarNames.
      if (stars > 3) return Fail(error, "a level's stars are not 0 to 3");
      l.starsNumber = static_cast<StarsNumber>(stars);
      m.levelsData.push_back(l);
    }
    missions.push_back(std::move(m));
  }
  // Leftover bytes mean the counts and the data disagree, so the whole file is refused.
  if (in.left() != 0) return Fail(error, "bytes after the last mission");
  return missions;
}

// The order ID, isLocked, levelsData is fixed, as ParseXml looks children up by position. The
// indentation is for readers and is ignored when parsed.
std::string DrawLineRecord::WriteXml(const Missions& missions) {
  std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ArrayOfMissionData>\n";
  for (const MissionData& m : missions) {
    out += "  <MissionData>\n    <ID>" + Escaped(m.ID) + "</ID>\n    <isLocked>" + (m.isLocked ? "true" : "false") +
           "</isLocked>\n    <levelsData>\n";
    for (const LevelData& l : m.levelsData) {
      out += "      <LevelData>\n        <ID>" + Escaped(l.ID) + "</ID>\n        <isLocked>" +
             (l.isLocked ? "true" : "false") + "</isLocked>\n        <starsNumber>" +
             kStarNames[static_cast<int>(l.starsNumber)] + "</starsNumber>\n      </LevelData>\n";
    }
    out += "    </levelsData>\n  </MissionData>\n";
  }
  out += "</ArrayOfMissionData>\n";
  return out;
}

// A root without children is a valid, empty list and not a failure. Missions and levels are
// collected locally, so a fault in the last one still yields no list at all.
std::optional<DrawLineRecord::Missions> DrawLineRecord::ParseXml(std::string_view text, std::string* error) {
  if (text.size() > kMaxBytes) return Fail(error, "the file is larger than 1 MiB");
  std::string why;
  XmlParser parser(text);
  const std::unique_ptr<Node> root = parser.Document(why);
  if (!root) return Fail(error, "not well-formed XML: " + why);
  // The parser lets a childless element hold text, so the root is checked for it here.
  if (root->name != "ArrayOfMissionData" || !Trimmed(root->text).empty())
    return Fail(error, "the root is not ArrayOfMissionData");
  if (root->children.size() > kMaxMissions) return Fail(error, "more than 256 missions");
  Missions missions;
  for (const auto& child : root->children) {
    const Node& m = *child;
    MissionData mission;
    // Exactly three children are required, which also makes the later access to the third one
    // valid.
    if (m.name != "MissionData" || m.children.size() != 3) return Fail(error, "an unknown element in place of a mission");
    if (!ReadInt(Leaf(m, 0, "ID"), mission.ID) || !ReadBool(Leaf(m, 1, "isLocked"), mission.isLocked))
      return Fail(error, "a mission's ID or isLocked is missing or malformed");
    const Node& levels = *m.children[2];
    if (levels.name != "levelsData" || !Trimmed(levels.text).empty())
      return Fail(error, "an unknown element in place of levelsData");
    // The count is known from the finished tree, so it is checked before any level is converted.
    if (levels.children.size() > kMaxLevels) return Fail(error, "more than 4096 levels in a mission");
    for (const auto& lc : levels.children) {
      const Node& l = *lc;
      LevelData level;
      if (l.name != "LevelData" || l.children.size() != 3) return Fail(error, "an unknown element in place of a level");
      if (!ReadInt(Leaf(l, 0, "ID"), level.ID) || !ReadBool(Leaf(l, 1, "isLocked"), level.isLocked) ||
          !ReadStars(Leaf(l, 2, "starsNumber"), level.starsNumber))
        return Fail(error, "a level's ID, isLocked or starsNumber is missing or malformed");
      mission.levelsData.push_back(level);
    }
    missions.push_back(std::move(mission));
  }
  return missions;
}
