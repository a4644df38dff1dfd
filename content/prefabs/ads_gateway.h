#pragma once

class GameObject;

// The advertising gateway's object, "MobileAdsManager", added to the scene being built (the
// build's first scene). It stays across scene loads; a copy made later destroys itself.
GameObject* MakeMobileAdsManager();
