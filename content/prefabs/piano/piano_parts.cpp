/*
 * Fills in the keyboard fields that both piano builders need. The sounds come from the set that
 * GetPianoSounds returns, and each picture is made on the spot as one flat colour, so no image
 * file is read here.
 */
#include "content/prefabs/piano/piano_parts.h"

#include "content/audio/piano_sounds.h"
#include "engine/imgui/gui.h"
#include "engine/render/texture2d.h"
#include "piano/piano_keyboard.h"

#include <vector>

std::shared_ptr<Texture2D> PianoPicture(const std::string& name, Color c) {
  // The 16 is 4 x 4, one colour per pixel; another size needs its own count, such as 64 for 8 x 8.
  return Texture2D::Create(name, 4, 4, std::vector<Color>(16, c));
}

void DressPiano(PianoKeyboard& p) {
  const PianoSounds& sounds = GetPianoSounds();
  p.Instrument1 = sounds.instrument1;
  p.Instrument2 = sounds.instrument2;
  p.Instrument3 = sounds.instrument3;
  p.Header = PianoPicture("Header", Color(0.18f, 0.16f, 0.22f));
  p.WhiteKey = PianoPicture("WhiteKey", Color::white());
  // The Down picture of a white key is darker than the plain one, 0.8 against 1.0 in red, while
  // that of a black key is brighter, 0.3 against 0.08.
  p.WhiteKeyDown = PianoPicture("WhiteKeyDown", Color(0.8f, 0.85f, 0.95f));
  p.BlackKey = PianoPicture("BlackKey", Color(0.08f, 0.08f, 0.1f));
  p.BlackKeyDown = PianoPicture("BlackKeyDown", Color(0.3f, 0.32f, 0.4f));
  p.SustainButton_1 = PianoPicture("SustainButton_1", Color(0.95f, 0.75f, 0.3f));
  p.SustainButton_2 = PianoPicture("SustainButton_2", Color(0.45f, 0.4f, 0.35f));
  p.Inst1Button_1 = PianoPicture("Inst1Button_1", Color(0.4f, 0.8f, 0.95f));
  p.Inst1Button_2 = PianoPicture("Inst1Button_2", Color(0.3f, 0.4f, 0.45f));
  p.Inst2Button_1 = PianoPicture("Inst2Button_1", Color(0.55f, 0.9f, 0.5f));
  p.Inst2Button_2 = PianoPicture("Inst2Button_2", Color(0.35f, 0.45f, 0.35f));
  p.Inst3Button_1 = PianoPicture("Inst3Button_1", Color(0.95f, 0.5f, 0.6f));
  p.Inst3Button_2 = PianoPicture("Inst3Button_2", Color(0.45f, 0.35f, 0.38f));
  p.style = std::make_shared<GUIStyle>();
  p.style->name = "PianoSliderThumb";
}

