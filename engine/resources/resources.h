#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Text resources looked up by name without extension, e.g. "config/ads" finds
// <root>/resources/config/ads.txt. Extensions are tried in the order .txt, .csv, .bytes, none.
// Names stay inside the content folder: "..", absolute paths, backslashes and NULs are refused.
class Material;
class Texture2D;

class Resources {
 public:
  // The file's bytes exactly as stored. Registered text wins over files. A missing resource
  // is nullopt without a log line; a refused name or an unreadable file logs an error.
  static std::optional<std::string> LoadText(std::string_view name);

  // The texture <root>/resources/<name>.ppm, a plain-text portable pixmap ("P3": width, height,
  // maximum value, then red, green and blue per pixel from the top row down; "#" starts a comment),
  // named after the file. A missing file is null without a log line; a refused name or a malformed file is
  // null with an error in the log.
  static std::shared_ptr<Texture2D> LoadTexture(std::string_view name);

  // The material <root>/resources/<name>.mat, named after the file: text lines "key=value" ("#" starts a
  // comment line); the one key is `texture`, the name of a texture for LoadTexture. A missing file is null
  // without a log line; a refused name, an unknown key or a texture that does not load is null with an error.
  // Each call makes a fresh material.
  static std::shared_ptr<Material> LoadMaterial(std::string_view name);

  // SetContentRoot(path) wins; otherwise $CATHOME_CONTENT_DIR if set and non-empty; otherwise
  // BesideExecutable(). An empty path drops the override.
  static std::filesystem::path ContentRoot();
  static void SetContentRoot(const std::filesystem::path& root);
  // The content folder found from the running executable: <prefix>/bin/cathome reads
  // <prefix>/share/cathome/content. In the build tree that folder is a link to the source's content/.
  static std::filesystem::path BesideExecutable();

  static void Register(std::string_view name, std::string text);
  static void Unregister(std::string_view name);
  static void ClearRegistered();
};
