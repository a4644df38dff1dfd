/*
 * Holds the screen's and the application's settings in two function-local statics, which the
 * static methods read and write. No device is touched: a quit, an orientation change or an opened
 * address only alters this state, for the running program or a test to read back. Each Reset
 * restores its own half to the defaults below.
 */
#include "engine/platform/screen.h"

#include "engine/core/statics.h"
#include "engine/debug/log.h"

#include <utility>

namespace {

// The defaults are portrait and taller than wide, so size and orientation agree from the start.
struct ScreenState {
  int width = 480;
  int height = 800;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  int sleepTimeout = SleepTimeout::SystemSetting;
};

struct AppState {
  bool quit = false;
  int targetFrameRate = -1;
  std::string persistentDataPath;
  std::string lastOpenedURL;
  bool openURLFails = false;
};

ScreenState& S() {
  static ScreenState s;
  return s;
}
AppState& A() {
  static AppState a;
  return a;
}

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
// Leaves the orientation as it is, even when the new size has the other shape.
void Screen::SetSize(int width, int height) {
  S().width = width;
  S().height = height;
}
float Screen::dpi() { return 160.0f; }
ScreenOrientation Screen::orientation() { return S().orientation; }
void Screen::SetOrientation(ScreenOrientation o) {
  S().orientation = o;
  // The device turns: a landscape orientation makes the screen wider than tall, a portrait one taller.
  const bool landscape = o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
  const bool portrait = o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
  // Turning 480x800 to LandscapeLeft gives 800x480, and going on to LandscapeRight swaps nothing.
  // A square screen and AutoRotation keep the size.
  if ((landscape && S().width < S().height) || (portrait && S().width > S().height))
    std::swap(S().width, S().height);
}
int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { S().sleepTimeout = timeout; }
void Screen::Reset() { S() = ScreenState{}; }

void Application::Quit() { A().quit = true; }
bool Application::quitRequested() { return A().quit; }
int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps; }
std::string Application::platform() { return "Headless"; }
std::string Application::persistentDataPath() { return A().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { A().persistentDataPath = std::move(path); }
bool Application::OpenURL(std::string_view url) {
  if (url.empty()) {
    Debug::LogError("Application.OpenURL: no address given");
    return false;
  }
  // Tested before anything is recorded, so lastOpenedURL still gives the previous address after a
  // failure.
  if (A().openURLFails) return false;
  A().lastOpenedURL = std::string(url);
  Debug::Log("Application.OpenURL: " + std::string(url));
  return true;
}
void Application::SetOpenURLFails(bool fails) { A().openURLFails = fails; }
std::string Application::lastOpenedURL() { return A().lastOpenedURL; }
void Application::Reset() { A() = AppState{}; }
