#pragma once

class GameObject;

// The home scene's "AudioManager" with its music and effects sources and every clip.
GameObject* BuildHomeAudio();
// The home scene's router of taps on the lamp and the gift box.
GameObject* BuildRoomTapRouter();
