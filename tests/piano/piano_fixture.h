#pragma once

#include "engine/audio/audio_source.h"
#include "engine/imgui/gui.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "piano/piano_touch_script.h"
#include "piano/piano_touch_script_v01.h"
#include "tests/minigames/minigame_fixture.h"

#include <string>
#include <vector>

// The piano scenes of the game's content on a 1920 x 1080 screen unless a test says otherwise, with the
// persistent managers of a normal start, and touches given in GUI pixels (origin top left).
class PianoTest : public MiniGameTest {
 protected:
  struct Finger {
    int id;
    TouchPhase phase;
    float x, y;  // GUI pixels
  };

  // Enters "PianoScene" and runs its first frame.
  PianoTouchScript* Open(int width = 1920, int height = 1080) {
    Screen::SetSize(width, height);
    Start("PianoScene");
    return Find<PianoTouchScript>();
  }
  PianoTouchScript_v01* OpenSecondForm(int width = 1920, int height = 1080) {
    Screen::SetSize(width, height);
    Start("PianoScene_v01");
    return Find<PianoTouchScript_v01>();
  }
  // One frame with these touches.
  void Touches(const std::vector<Finger>& fingers) {
    for (const Finger& f : fingers) QueueTouch(f.id, f.phase, f.x, static_cast<float>(Screen::height()) - f.y);
    Step();
  }
  void Touch(TouchPhase phase, float x, float y) { Touches({{0, phase, x, y}}); }
  // A tap of finger 0 at a GUI point: down in one frame, up in the next.
  void TapGui(float x, float y) {
    Touch(TouchPhase::Began, x, y);
    Touch(TouchPhase::Ended, x, y);
  }

  GUISystem& Gui() { return world().System<GUISystem>(); }
  // The latest repaint's elements of a kind, in order.
  std::vector<GUIDraw> Drawn(GUIDraw::Kind kind) {
    std::vector<GUIDraw> out;
    for (const GUIDraw& d : Gui().repaintDraws()) {
      if (d.kind == kind) out.push_back(d);
    }
    return out;
  }
  // The latest repaint's first texture named `name`, or an empty one.
  GUIDraw Texture(const std::string& name) {
    for (const GUIDraw& d : Drawn(GUIDraw::Kind::Texture)) {
      if (d.texture == name) return d;
    }
    return {};
  }
  int Textures(const std::string& name) {
    int n = 0;
    for (const GUIDraw& d : Drawn(GUIDraw::Kind::Texture)) n += d.texture == name ? 1 : 0;
    return n;
  }
};
