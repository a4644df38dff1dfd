/*
 * Checks how resource names become text, textures and materials read from a content folder. Each
 * test writes real files under a temporary root, loads them by name without an extension, and
 * inspects both the result and the log. Three outcomes are kept apart: a found resource, a missing
 * one that is null and silent, and a refused or malformed one that is null with one error. The
 * content root and the registered texts are static state of Resources, so SetUp points them at the
 * test's folder and TearDown resets them.
 */
#include "engine/resources/resources.h"

#include "engine/debug/log.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ctest runs test processes in parallel, so each one gets its own folder.
    root_ = fs::temp_directory_path() / ("cathome_resources_" + std::to_string(getpid()));
    // A process id can be reused, so files left by an earlier run are removed first.
    fs::remove_all(root_);
    fs::create_directories(root_ / "resources");
    // The root is the folder above "resources"; names passed to the loaders are resolved inside
    // that subfolder.
    Resources::SetContentRoot(root_);
    Debug::ClearEntries();
  }

  // Drops the override and the registered texts before the folder goes, so that later tests in
  // this process do not inherit them.
  void TearDown() override {
    Resources::SetContentRoot({});
    Resources::ClearRegistered();
    fs::remove_all(root_);
  }

  // Creates the parent folders as needed and writes in binary mode, so line endings and null bytes
  // reach the file as given. The path is relative to the root, not to "resources", which lets a
  // test place a file outside the resource folder.
  void Write(const fs::path& relative, std::string_view bytes) {
    const fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  fs::path root_;
};

TEST_F(ResourcesTest, PrefersTxtThenCsvThenBytesThenNoExtension) {
  struct Case {
    const char* name;
    std::vector<const char*> present;
    const char* expected;
  };
  const Case cases[] = {
      {"all", {".txt", ".csv", ".bytes", ""}, ".txt"},
      {"noTxt", {".csv", ".bytes", ""}, ".csv"},
      {"bytesAndBare", {"", ".bytes"}, ".bytes"},
      {"bare", {""}, ""},
      {"csvOnly", {".csv"}, ".csv"},
  };
  for (const Case& c : cases) {
    // Each file contains its own extension, so the loaded text tells which of the candidates was
    // picked.
    for (const char* ext : c.present) Write(fs::path("resources") / (std::string(c.name) + ext), ext);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Resources::LoadText(c.name), std::optional<std::string>(c.expected));
  }
}

TEST_F(ResourcesTest, ReturnsTheBytesUnchanged) {
  // The length is given because the text has a null byte inside; without it the string would stop
  // after 9 of its 19 bytes.
  const std::string bytes("line\r\nnul\0byte\rlast", 19);
  Write("resources/raw.bytes", bytes);
  Write("resources/empty.txt", "");
  EXPECT_EQ(Resources::LoadText("raw"), bytes);
  EXPECT_EQ(Resources::LoadText("empty"), std::string());
}

TEST_F(ResourcesTest, FindsSubfoldersAndSkipsDirectories) {
  Write("resources/Materials/2.csv", "a,b\n");
  Write("resources/Folder.txt/inner.txt", "x");
  // "Folder.txt" exists but is a directory, so the search has to pass over it and go on to the
  // .csv file.
  Write("resources/Folder.csv", "the file");
  Write("resources/Dots..In.Name.txt", "dots");
  EXPECT_EQ(Resources::LoadText("Materials/2"), "a,b\n");
  EXPECT_EQ(Resources::LoadText("Materials"), std::nullopt);  // only a folder
  EXPECT_EQ(Resources::LoadText("Folder"), "the file");
  EXPECT_EQ(Resources::LoadText("Folder.txt/inner"), "x");
  // Dots within a name are allowed; it is a ".." standing alone as a path segment that gets
  // refused.
  EXPECT_EQ(Resources::LoadText("Dots..In.Name"), "dots");
  EXPECT_EQ(Resources::LoadText("Materials/3"), std::nullopt);
  EXPECT_TRUE(Debug::Entries().empty()) << "a missing resource logs nothing";
}

TEST_F(ResourcesTest, RefusesNamesThatCouldLeaveTheContentFolder) {
  // This file really exists just outside the resource folder, so a name that escaped would return
  // its text. Folder "a" is made as well, so that paths going through it can resolve.
  Write("secret.txt", "outside");
  Write("resources/a/b.txt", "inside");
  const std::string names[] = {
      "../secret", "a/../../secret", "..", "a/..", "/etc/hostname", (root_ / "secret").string(),
      "a\\b", std::string("a\0/../../secret", 15), "", "a//b", "a/",
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Debug::ClearEntries();
    EXPECT_EQ(Resources::LoadText(name), std::nullopt);
    // Each loader logs its own refusal, so the count goes from 1 after the text to 2 after the
    // texture.
    EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);
    EXPECT_EQ(Resources::LoadTexture(name), nullptr);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 2u);
  }
}

TEST_F(ResourcesTest, LoadsAPlainPixmapBottomRowFirst) {
  // The maximum value is 10, so channels are divided by 10: a 5 becomes 0.5 and a 10 becomes 1.
  // Comments are placed after the magic, on a line of their own and directly against the last
  // number.
  Write("resources/Food/dish.ppm",
        "P3 # a comment right after the magic\n"
        "# width height\n3 2\n"
        "10\n"
        "10 0 0   0 10 0   0 0 10\n"
        "5 5 5    0 0 0    10 10 10#last pixel\n");
  const std::shared_ptr<Texture2D> texture = Resources::LoadTexture("Food/dish");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->name(), "dish");
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  EXPECT_EQ(texture->GetPixel(0, 1), Color::red());  // the file's first row is the top
  EXPECT_EQ(texture->GetPixel(2, 1), Color::blue());
  // The file's second row, 5 5 5, is the bottom one and so lands at y = 0.
  EXPECT_EQ(texture->GetPixel(0, 0), Color(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(texture->GetPixel(2, 0), Color::white());
  EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);
}

TEST_F(ResourcesTest, AMissingTextureIsNullWithoutALogLine) {
  // A text file with the right name is no candidate for a texture, and neither is a directory
  // whose name ends in .ppm.
  Write("resources/onlytext.txt", "not a picture");
  Write("resources/folder.ppm/inner.txt", "x");
  EXPECT_EQ(Resources::LoadTexture("absent"), nullptr);
  EXPECT_EQ(Resources::LoadTexture("onlytext"), nullptr);
  EXPECT_EQ(Resources::LoadTexture("folder"), nullptr);
  EXPECT_TRUE(Debug::Entries().empty());
}

TEST_F(ResourcesTest, AMalformedTextureIsNullWithAnError) {
  // The cases cover a wrong magic, a zero width, a zero maximum, too few or too many values,
  // values out of range, and a number with a letter attached. The last header announces 5000
  // pixels and supplies none.
  const char* files[] = {
      "",
      "P6 1 1 255 \xff\xff\xff",
      "P3 0 1 255",
      "P3 1 1 0 0 0 0",
      "P3 1 1 255 1 2",         // a pixel short
      "P3 1 1 255 1 2 3 4",     // one value too many
      "P3 1 1 255 1 2 256",     // above the maximum
      "P3 1 1 255 1 -2 3",
      "P3 1 1 255 1 2x 3",
      "P3 5000 1 255",
  };
  for (const char* file : files) {
    SCOPED_TRACE(file);
    Debug::ClearEntries();
    // The same file is overwritten for each case, so the loader has to read it afresh every time.
    Write("resources/bad.ppm", file);
    EXPECT_EQ(Resources::LoadTexture("bad"), nullptr);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);
  }
}

TEST_F(ResourcesTest, RegisteredTextWinsOverFilesUntilRemoved) {
  Write("resources/greeting.txt", "from file");
  Resources::Register("greeting", "from memory");
  Resources::Register("Generated/level", "only in memory");
  EXPECT_EQ(Resources::LoadText("greeting"), "from memory");
  EXPECT_EQ(Resources::LoadText("Generated/level"), "only in memory");

  // Registering a name again replaces its text.
  Resources::Register("greeting", "replaced");
  EXPECT_EQ(Resources::LoadText("greeting"), "replaced");

  Resources::Unregister("greeting");
  // The file was hidden, not changed, so it shows through again once the registration is gone.
  EXPECT_EQ(Resources::LoadText("greeting"), "from file");
  Resources::Unregister("never registered");

  Resources::ClearRegistered();
  // No file backs this name, so clearing the registrations makes it missing.
  EXPECT_EQ(Resources::LoadText("Generated/level"), std::nullopt);
}

TEST_F(ResourcesTest, RegisterRefusesBadNames) {
  // The name check applies when registering too, with the same message as for loading.
  Resources::Register("../escape", "x");
  EXPECT_TRUE(Debug::Contains(LogLevel::Error, "Resources: refused resource name \"../escape\""));
}

TEST_F(ResourcesTest, ContentRootOverrideBeatsEnvironmentBeatsTheFolderBesideTheExecutable) {
  const char* saved = std::getenv("CATHOME_CONTENT_DIR");
  // Copied at once, because the pointer from getenv may become invalid when the variable is
  // changed below.
  const std::string savedValue = saved ? saved : "";
  // Removes the override made in SetUp; it would otherwise win over the environment and hide the
  // cases below.
  Resources::SetContentRoot({});

  unsetenv("CATHOME_CONTENT_DIR");
  EXPECT_EQ(Resources::ContentRoot(), Resources::BesideExecutable());
  // This test binary runs in the build tree, whose content folder is the source's.
  std::error_code ec;
  // Compares the folders themselves and not their spelling, so a link in the build tree to the
  // source's folder passes.
  EXPECT_TRUE(fs::equivalent(Resources::ContentRoot(), fs::path(CATHOME_SOURCE_DIR) / "content", ec)) << ec.message();
  setenv("CATHOME_CONTENT_DIR", "", 1);
  EXPECT_EQ(Resources::ContentRoot(), Resources::BesideExecutable());

  setenv("CATHOME_CONTENT_DIR", root_.c_str(), 1);
  EXPECT_EQ(Resources::ContentRoot(), root_);
  Write("resources/where.txt", "env root");
  EXPECT_EQ(Resources::LoadText("where"), "env root");

  // The override wins even though its folder does not exist. The lookup does not fall back to the
  // environment's folder, where "where.txt" is still present.
  Resources::SetContentRoot("/nonexistent/cathome");
  EXPECT_EQ(Resources::ContentRoot(), fs::path("/nonexistent/cathome"));
  EXPECT_EQ(Resources::LoadText("where"), std::nullopt);

  // The environment belongs to the whole process, so it is put back as found, including the case
  // where the variable was not set.
  if (saved) {
    setenv("CATHOME_CONTENT_DIR", savedValue.c_str(), 1);
  } else {
    unsetenv("CATHOME_CONTENT_DIR");
  }
}

}  // namespace

TEST_F(ResourcesTest, LoadsAMaterialNamedAfterItsFileWithItsTexture) {
  Write("resources/Tiles/16.ppm", "P3 1 1 255 255 0 0\n");
  // The material text mixes a comment, a line ending in a carriage return and a blank line. The
  // carriage return must not become part of the texture name.
  Write("resources/Materials/16.mat", "# the 16 tile\ntexture=Tiles/16\r\n\n");
  Write("resources/Materials/plain.mat", "");
  const auto material = Resources::LoadMaterial("Materials/16");
  ASSERT_NE(material, nullptr);
  // The name is the last part of the path without the extension, for the material as for its
  // texture.
  EXPECT_EQ(material->name(), "16");
  ASSERT_NE(material->mainTexture(), nullptr);
  EXPECT_EQ(material->mainTexture()->name(), "16");
  EXPECT_NE(Resources::LoadMaterial("Materials/16"), material);  // a fresh one each call

  const auto plain = Resources::LoadMaterial("Materials/plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->mainTexture(), nullptr);
  EXPECT_TRUE(Debug::Entries().empty());
}

TEST_F(ResourcesTest, AMissingMaterialIsNullQuietlyAndABadOneIsNullWithAnError) {
  EXPECT_EQ(Resources::LoadMaterial("Materials/3"), nullptr);
  EXPECT_TRUE(Debug::Entries().empty());

  struct Case {
    const char* text;
    const char* logged;
  };
  // A line that is no known setting is an error, and so is naming a texture that does not exist,
  // although loading that texture directly would be silent.
  const Case cases[] = {
      {"colour=red\n", "unknown line \"colour=red\""},
      {"texture\n", "unknown line \"texture\""},
      {"texture=Tiles/absent\n", "no texture \"Tiles/absent\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Debug::ClearEntries();
    Write("resources/Materials/bad.mat", c.text);
    EXPECT_EQ(Resources::LoadMaterial("Materials/bad"), nullptr);
    // An assertion that stops the test, since back() on an empty log would be undefined.
    ASSERT_EQ(Debug::Count(LogLevel::Error), 1u);
    EXPECT_NE(Debug::Entries().back().text.find(c.logged), std::string::npos) << Debug::Entries().back().text;
  }
  Debug::ClearEntries();
  EXPECT_EQ(Resources::LoadMaterial("../Materials/16"), nullptr);
  EXPECT_TRUE(Debug::Contains(LogLevel::Error, "Resources: refused resource name \"../Materials/16\""));
}
