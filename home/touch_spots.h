#pragma once

#include "engine/core/behaviour.h"

#include <memory>
#include <string>
#include <vector>

class AudioClip;
class GLAniController;

// A spot that plays a random one of its animations on a cat and a sound when touched.
class TouchSpot : public Behaviour {
 public:
  std::vector<std::string> ani_click;
  std::vector<std::string> ani_touch;
  std::shared_ptr<AudioClip> clip_click;
  std::shared_ptr<AudioClip> clip_touch;

  // `ani` may be null: then only the sound plays.
  void Click(GLAniController* ani);
  void Touch(GLAniController* ani);
};

// A spot that plays a sound when touched, unless the pointer is over a widget.
class TouchResSpot : public Behaviour {
 public:
  std::shared_ptr<AudioClip> clip_click;
  std::shared_ptr<AudioClip> clip_touch;

  void Click();
  void Touch();
};

// A spot on a widget; its button does nothing.
class TouchUISpot : public Behaviour {
 public:
  void ClickButton() {}
};
