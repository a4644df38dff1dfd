/*
 * Turns live scene state into lines of text: one object's properties, the object tree, the
 * advertising state and the GUI draws. The functions return strings and leave printing to the
 * caller. Floats go through ShortestFloat, and displayed text through EscapeText. InspectLine adds
 * a component's fields only when the object has that component, while AdsLine keeps the same
 * fields in every case and fills the gaps with hidden or none.
 */
#include "app/scene_report.h"

#include "app/text_format.h"
#include "core/gamedata_value.h"
#include "engine/animation/animator.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/slider.h"
#include "engine/render/renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/imgui/gui.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/ui_label.h"
#include "engine/widgets/ui_progress_bar.h"
#include "engine/widgets/ui_sprite.h"
#include "engine/widgets/ui_widget.h"
#include "minigames/g2048/tile.h"
#include "screens/mobile_ads_manager.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

std::string Num(float v) { return ShortestFloat(v); }

std::string Vec(const Vector3& v) { return Num(v.x) + "," + Num(v.y) + "," + Num(v.z); }

// typeid looks at the object behind the reference, so this names the derived class, not Component.
std::string ClassName(const Component& c) {
  int status = 0;
  const char* mangled = typeid(c).name();
  // __cxa_demangle returns memory from malloc, hence std::free as the deleter. The name is copied
  // into the returned string before it is freed, and if demangling fails the mangled name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : mangled;
}

// Appends the object and then its descendants, depth first, indented two spaces a level, so a
// grandchild of the root starts after four spaces.
void AddTree(const GameObject& go, int depth, std::vector<std::string>& out) {
  std::string line(static_cast<std::size_t>(depth) * 2, ' ');
  line += go.name();
  line += go.activeInHierarchy() ? " active" : " inactive";
  // A space precedes the first class and commas the later ones, as in "Cat active Animator,Tile";
  // Transform is left out of the list.
  char separator = ' ';
  for (const auto& c : go.components()) {
    if (dynamic_cast<const Transform*>(c.get())) continue;
    line += separator;
    line += ClassName(*c);
    separator = ',';
  }
  out.push_back(std::move(line));
  for (const Transform* child : go.transform()->children()) {
    // Skipping a child marked for destruction also skips everything beneath it.
    if (!child->gameObject()->markedForDestroy()) AddTree(*child->gameObject(), depth + 1, out);
  }
}

// One name per material of the renderer, in order, "none" for an empty slot.
template <class Name>
std::string RendererNames(const Renderer& renderer, Name name) {
  std::string out;
  for (const auto& m : renderer.sharedMaterials()) {
    if (!out.empty()) out += ",";
    // The callback runs only for a filled slot, so the lambdas passed in need no null check on the
    // material.
    out += m ? name(*m) : std::string("none");
  }
  return out;
}

}  // namespace

std::string InspectLine(const GameObject& go, const std::string& path) {
  const Transform* t = go.transform();
  std::string line = "object " + path + " active=" + (go.activeInHierarchy() ? "true" : "false") +
                     " self=" + (go.activeSelf() ? "true" : "false") + " position=" + Vec(t->position()) +
                     " euler=" + Vec(t->eulerAngles());
  // Reports the state of animation layer 0 only.
  if (Animator* a = go.GetComponent<Animator>()) line += " anim=" + a->GetCurrentAnimatorStateInfo(0).name;
  if (UIWidget* w = go.GetComponent<UIWidget>()) line += " alpha=" + Num(w->alpha());
  if (UISprite* s = go.GetComponent<UISprite>()) {
    line += " fill=" + Num(s->fillAmount()) + " sprite=" + s->spriteName() + " size=" + std::to_string(s->width()) +
            "x" + std::to_string(s->height());
  }
  if (SpriteRenderer* s = go.GetComponent<SpriteRenderer>())
    line += " sprite=" + (s->sprite() ? s->sprite()->name() : "none");
  // Looked up once for two fields: textures here and materials after the camera.
  const Renderer* renderer = go.GetComponent<Renderer>();
  if (renderer) {
    line += " textures=" + RendererNames(*renderer, [](const Material& m) -> std::string {
              // In this field "none" can therefore mean an empty slot or a material without a main
              // texture.
              return m.mainTexture() ? m.mainTexture()->name() : "none";
            });
  }
  if (Camera* c = go.GetComponent<Camera>())
    line += c->orthographic() ? " ortho=" + Num(c->orthographicSize()) : " fov=" + Num(c->fieldOfView());
  if (renderer) line += " materials=" + RendererNames(*renderer, [](const Material& m) { return m.name(); });
  line += " scale=" + Vec(t->localScale());
  // Both are used twice, for the font here and the text at the end of the line; on an object with
  // both, the UILabel wins each time.
  UILabel* label = go.GetComponent<UILabel>();
  Text* text = go.GetComponent<Text>();
  if (label) line += " font=" + std::to_string(label->fontSize());
  else if (text) line += " font=" + std::to_string(text->fontSize());
  // The chain gives at most one value field: the progress bar comes first, then the slider, then
  // the tile.
  if (UIProgressBar* bar = go.GetComponent<UIProgressBar>()) line += " value=" + Num(bar->value());
  else if (Slider* slider = go.GetComponent<Slider>()) line += " value=" + Num(slider->value());
  else if (Tile* tile = go.GetComponent<Tile>()) line += " value=" + std::to_string(tile->value);
  if (label) line += " text=" + EscapeText(label->text());
  else if (text) line += " text=" + EscapeText(text->text());
  return line;
}

std::vector<std::string> TreeLines(const World& world, const GameObject* root) {
  std::vector<std::string> out;
  // The given root is printed at depth 0 even when it has a parent in the world.
  if (root) {
    AddTree(*root, 0, out);
    return out;
  }
  for (const auto& go : world.objects()) {
    // Only parentless objects start a tree; children are reached through AddTree, so starting from
    // them too would list them twice.
    if (!go->markedForDestroy() && !go->transform()->parent()) AddTree(*go, 0, out);
  }
  return out;
}

std::string AdsLine() {
  const MobileAdsManager* ads = MobileAdsManager::Instance->get();
  // A banner that does not exist and one that is not visible both read as hidden.
  auto banner = [](const std::shared_ptr<DisplayBanner>& b) { return b && b->visible() ? "shown" : "hidden"; };
  std::string interstitial = "none";
  // Ready is tested first, so it is what shows if a load is in progress at the same time.
  if (ads && ads->IsInterstitialReady())
    interstitial = "ready";
  else if (ads && ads->IsInterstitialLoading)
    interstitial = "loading";
  return "ads count=" + std::to_string(GamedataValue::ads_show_count.get()) +
         " top=" + (ads ? banner(ads->bannerViewTop) : "hidden") +
         " bottom=" + (ads ? banner(ads->bannerViewDown) : "hidden") + " interstitial=" + interstitial +
         " video=" + (ads && ads->IsVideoReady() ? "ready" : "none");
}

// Keeps the order of the draws, one line each; a kind without a case below adds no line.
std::vector<std::string> GuiLines(const std::vector<GUIDraw>& draws) {
  std::vector<std::string> lines;
  for (const GUIDraw& d : draws) {
    // Position and size on screen as x,y,width,height, shared by all the cases below.
    const std::string rect = Num(d.screen.x) + "," + Num(d.screen.y) + "," + Num(d.screen.width) + "," +
                             Num(d.screen.height);
    switch (d.kind) {
      case GUIDraw::Kind::Label:
        lines.push_back("label " + EscapeText(d.text) + " " + rect + " size=" + std::to_string(d.fontSize));
        break;
      case GUIDraw::Kind::Button:
        // A button without text drops the field together with its space, so the rectangle follows
        // the word directly.
        lines.push_back("button " + (d.text.empty() ? std::string() : EscapeText(d.text) + " ") + rect);
        break;
      case GUIDraw::Kind::Slider:
        // For a slider, left and right are the values at the two ends of its range, not screen
        // positions.
        lines.push_back("slider " + rect + " value=" + Num(d.value) + " range=" + Num(d.left) + ".." + Num(d.right));
        break;
      case GUIDraw::Kind::Texture:
        lines.push_back("texture " + EscapeText(d.texture) + " " + rect);
        break;
    }
  }
  return lines;
}
