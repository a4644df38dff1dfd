#pragma once

#include <string>
#include <vector>

class GameObject;
class World;
struct GUIDraw;

// What the script commands `inspect`, `tree`, `ads` and `gui` print.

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

// One line per element of an immediate-mode repaint, on the screen in GUI pixels: "label TEXT x,y,w,h size=N",
// "button [TEXT] x,y,w,h", "slider x,y,w,h value=V range=A..B", "texture NAME x,y,w,h" (texts escaped).
std::vector<std::string> GuiLines(const std::vector<GUIDraw>& draws);
