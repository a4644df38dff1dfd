#pragma once

#include <string>
#include <vector>

class GameObject;
class World;

// What the script commands `inspect`, `tree` and `ads` print.

// "object PATH active=BOOL self=BOOL position=X,Y,Z euler=X,Y,Z", then what the object has of: anim=STATE,
// alpha=X, fill=X, sprite=NAME size=WxH, textures=A,B (a renderer's main textures, "none" where there is
// none), fov=F or ortho=S, materials=A,B, scale=X,Y,Z, font=N, value=V, and last text=TEXT (escaped as
// --dump-prefs escapes).
std::string InspectLine(const GameObject& go, const std::string& path);

// The active scene's objects (or `root`'s subtree) one a line, indented two spaces a level: name,
// active/inactive (in the hierarchy) and the components on it other than its transform.
std::vector<std::string> TreeLines(const World& world, const GameObject* root);

// "ads count=N top=shown|hidden bottom=shown|hidden interstitial=ready|loading|none video=ready|none".
std::string AdsLine();
