/*
 * Checks on four home scenes that no two shown widgets of the heads-up display and the needs panel
 * overlap, and that none covers a cat. Widgets and cat colliders are reduced to named rectangles
 * in screen pixels, the first through the UI camera and the second through the main camera, then
 * compared pair by pair. The test brings the panel to its fullest state before the comparison and
 * repeats it after the current pet's data is cleaned.
 */
#include "core/gamedata_value.h"
#include "core/pet_data.h"
#include "core/pet_status_controller.h"
#include "engine/math/rect.h"
#include "engine/widgets/ui_widget.h"
#include "tests/screens/home_screens_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct ScreenBox {
  // Also the grouping key: boxes with equal names are never compared with each other.
  std::string name;
  float x0, y0, x1, y1;
  // The comparisons are strict, so boxes that merely touch pass: spans 0 to 10 and 10 to 20 fail
  // on 10 < 10.
  bool Overlaps(const ScreenBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

class HomeScreensLayoutTest : public HomeScreensTest {
 protected:
  // Every widget shown on the two screens, in screen pixels. A bar and its low-need background are one.
  std::vector<ScreenBox> Widgets() const {
    Camera* cam = GameObject::FindWithTag("UICamera")->GetComponent<Camera>();
    std::vector<ScreenBox> boxes;
    for (const Component* screen : {static_cast<const Component*>(hud()), static_cast<const Component*>(panel())}) {
      for (UIWidget* w : screen->gameObject()->GetComponentsInChildren<UIWidget>()) {
        Transform* t = w->transform();
        // The position is taken as the widget's centre; a width of 100 at scale 0.5 reaches 25
        // units to either side.
        const Vector3 half(w->width() * 0.5f * t->lossyScale().x, w->height() * 0.5f * t->lossyScale().y, 0.0f);
        const Vector3 lo = cam->WorldToScreenPoint(t->position() - half);
        const Vector3 hi = cam->WorldToScreenPoint(t->position() + half);
        const std::string& name = w->gameObject()->name();
        const std::string& parent = t->parent()->gameObject()->name();
        const bool barPart = name == "SpriteProgressBg" || name.rfind("pro_", 0) == 0;
        // The fill and the background of one bar lie on top of each other by design, so both take
        // the bar's name and are not reported as an overlap.
        const std::string group = barPart && parent.rfind("Bar_", 0) == 0 ? parent : name;
        boxes.push_back({group, lo.x, lo.y, hi.x, hi.y});
      }
    }
    return boxes;
  }

  // The shown cats' bodies as the main camera sees them.
  std::vector<ScreenBox> Cats() const {
    std::vector<ScreenBox> boxes;
    Camera* cam = Camera::main();
    for (const Handle<PetData>& h : PetStatusController::s_singleton->get()->_allpetdata) {
      PetData* cat = h.get();
      if (!cat || !cat->gameObject()->activeInHierarchy()) continue;
      for (Collider* c : cat->gameObject()->GetComponentsInChildren<Collider>()) {
        const Bounds b = c->bounds();
        // Starts inside out, so the first corner replaces all four limits.
        ScreenBox box{cat->PetName, 1e9f, 1e9f, -1e9f, -1e9f};
        for (int k = 0; k < 8; ++k) {
          // The bits of k pick the corner: k = 5 takes max x, min y and max z. Under a perspective
          // camera any of the eight can be the outermost on screen.
          const Vector3 p(k & 1 ? b.max().x : b.min().x, k & 2 ? b.max().y : b.min().y, k & 4 ? b.max().z : b.min().z);
          const Vector3 s = cam->WorldToScreenPoint(p);
          box.x0 = std::min(box.x0, s.x);
          box.y0 = std::min(box.y0, s.y);
          box.x1 = std::max(box.x1, s.x);
          box.y1 = std::max(box.y1, s.y);
        }
        boxes.push_back(box);
      }
    }
    return boxes;
  }

  void ExpectNothingOverlaps() {
    const std::vector<ScreenBox> widgets = Widgets();
    ASSERT_FALSE(widgets.empty());
    for (std::size_t i = 0; i < widgets.size(); ++i) {
      for (std::size_t j = i + 1; j < widgets.size(); ++j) {
        if (widgets[i].name == widgets[j].name) continue;
        EXPECT_FALSE(widgets[i].Overlaps(widgets[j])) << widgets[i].name << " and " << widgets[j].name;
      }
      for (const ScreenBox& cat : Cats())
        EXPECT_FALSE(widgets[i].Overlaps(cat)) << widgets[i].name << " covers " << cat.name;
    }
  }
};

TEST_F(HomeScreensLayoutTest, ShownWidgetsNeitherOverlapNorCoverACat) {
  for (const char* scene : {"InDoorScene", "OutDoorScene", "KitChenScene", "BedRoomScene"}) {
    SCOPED_TRACE(scene);
    // Set anew on each pass: these statics outlive a scene load, and the previous pass ended by
    // cleaning the current pet's data.
    GamedataValue::Last_Scene_Name = std::string("InDoorScene");
    GamedataValue::Current_Pet_Is_True = true;
    GamedataValue::Current_Pet_Id = 0;
    Enter(scene);
    Advance(0.6f, kFrame);
    ASSERT_TRUE(UIPanelpetState::is_on.get());
    // Every widget that can show at once: labels mid-change, both refill buttons, the overlay.
    panel()->ChangeLabeldefault(50.0f, false);
    panel()->ChangeLabelEat(10.0f, false);
    panel()->ChangeLabelSleep(20.0f, false);
    panel()->ChangeLabelHappy(90.0f, false);
    Step(3, kFrame);
    for (GameObject* part : {PanelPart("_buttonfull"), PanelPart("_buttonfullads"), PanelPart("hideSprite")})
      part->SetActive(true);
    // Without a shown cat the cover check would pass with nothing compared.
    ASSERT_FALSE(Cats().empty());
    ExpectNothingOverlaps();
    PetStatusController::s_singleton->get()->CleanCurrentPetData();
    ExpectNothingOverlaps();
  }
}

}  // namespace
