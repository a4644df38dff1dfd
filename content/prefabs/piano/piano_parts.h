#pragma once

#include "engine/math/color.h"

#include <memory>
#include <string>

class PianoKeyboard;
class Texture2D;

// A 4 x 4 picture of one colour.
std::shared_ptr<Texture2D> PianoPicture(const std::string& name, Color c);
// What both piano forms get from their scene: the three instruments, the key, header, sustain and instrument
// pictures, and the slider thumb's style.
void DressPiano(PianoKeyboard& p);
