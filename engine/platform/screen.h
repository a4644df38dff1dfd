#pragma once

#include <string>
#include <string_view>

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

// The device screen. Headless runs set its size (480x800 unless told otherwise).
class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
  static float dpi();
  static ScreenOrientation orientation();
  // A landscape orientation on a screen taller than wide swaps width and height, and so does a portrait
  // one on a screen wider than tall.
  static void SetOrientation(ScreenOrientation o);
  static int sleepTimeout();
  static void SetSleepTimeout(int timeout);
  static void Reset();
};

// The application: quitting, frame pacing, the platform and the folder for the game's own files.
class Application {
 public:
  // Asks the run to end after the current frame; headless runs read quitRequested().
  static void Quit();
  static bool quitRequested();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool isPlaying() { return true; }
  static std::string platform();  // "Android" on phones; headless runs report "Headless"
  static std::string persistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // Hands a web or store address to the system. Headless runs only record and log it; nothing is run.
  // False when the address could not be handed over: an empty one, or while a test makes it fail
  // (then nothing is recorded or logged, as when the device has nothing that opens it).
  static bool OpenURL(std::string_view url);
  static void SetOpenURLFails(bool fails);
  // The last address given to OpenURL ("" when none).
  static std::string lastOpenedURL();
  static void Reset();
};
