/*
 * Draws a cover whose alpha comes from the time left, so the frame rate does not change the fade's
 * length.
 */
#include "home/fade_in.h"

#include "engine/imgui/gui.h"
#include "engine/platform/screen.h"
#include "engine/render/texture2d.h"
#include "engine/time/time.h"

void FadeIn::RegisterMethods(MethodTable& t) { t.Add("StartFadeIn", &FadeIn::StartFadeIn); }

void FadeIn::Start() {
  if (!BackGround) BackGround = Texture2D::whiteTexture();
  else BaseColor = Color::white();  // the picture keeps its own colours
  Done = false;
  EndTime = Time::time() + Duration;
}

void FadeIn::StartFadeIn(float duration) {
  Duration = duration;
  Done = false;
  EndTime = Time::time() + duration;
}

void FadeIn::OnGUI() {
  if (Done) {
    if (AutoDestroy) Destroy(this);
    return;
  }
  if (Duration <= 0.0f) {  // nothing to fade over
    Done = true;
    return;
  }
  // With a Duration of 2 s, half a second in leaves 1.5 / 2 = 0.75.
  float a = (EndTime - Time::time()) / Duration;
  if (a <= 0.0f) {
    // This pass still draws, fully clear; the next one removes the component if AutoDestroy is
    // set.
    Done = true;
    a = 0.0f;
  }
  Color c = BaseColor;
  c.a = a;
  GUI::SetColor(c);
  GUI::DrawTexture(Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())),
                   BackGround);
}
