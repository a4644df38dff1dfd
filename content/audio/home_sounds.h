#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>
#include <vector>

// The home's sounds, made by the engine's tone generator: short tones, sweeps and noise bursts for the
// effects, and a few-note melody per music track.
struct HomeSounds {
  std::shared_ptr<AudioClip> buttonClick;
  std::shared_ptr<AudioClip> left, right, front, back;
  std::shared_ptr<AudioClip> leftleg, rightleg, head, body;
  std::shared_ptr<AudioClip> eatfood;
  std::shared_ptr<AudioClip> sleep, towake;
  std::shared_ptr<AudioClip> levelUp;   // a short fanfare
  std::shared_ptr<AudioClip> giftPick;  // a card picked
  std::shared_ptr<AudioClip> gather, pickup;  // the yard's call object and coin pickups
  std::vector<std::shared_ptr<AudioClip>> musicList;
};

// Made once, on first use.
const HomeSounds& GetHomeSounds();
// A fresh set, made now.
HomeSounds MakeHomeSounds();
