#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "tests/home/props_fixture.h"

#include <string>

namespace {

// Each tapped prop stands on screen for the camera that sees it when it acts, and the ray through its
// centre meets it before anything else (triggers included).
TEST_F(PropsTest, TappedPropsStandOnScreenWithNothingOnTheirRays) {
  struct Case {
    const char* scene;
    const char* prop;
    bool selectCat;  // seen by CatAA's follow camera, else by the room camera
    float wait;      // the gift box slides in after 5 s
  };
  for (const Case& c : {Case{"InDoorScene", "LightControl", true, 0.6f}, Case{"InDoorScene", "TouchGift", false, 6.5f},
                        Case{"OutDoorScene", "GatherPet", false, 0.6f}}) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.prop);
    Enter(c.scene);
    Advance(c.wait);
    if (c.selectCat) {
      TurnAsLoaded(0);
      SelectByTap(0);
      Step(3);  // the follow camera settles on the cat
    } else {
      pets()->CleanCurrentPetData();  // the selection restored from the case before
    }
    const Collider* target = GameObject::Find(c.prop)->GetComponent<Collider>();
    const Vector3 s = ScreenPointOf(target);
    EXPECT_GT(s.z, 0.0f);
    EXPECT_TRUE(s.x >= 0.0f && s.x < static_cast<float>(Screen::width())) << s.x;
    EXPECT_TRUE(s.y >= 0.0f && s.y < static_cast<float>(Screen::height())) << s.y;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Camera::main()->ScreenPointToRay(s), hit));
    EXPECT_EQ(hit.collider.get(), target) << hit.gameObject()->name();
  }
}

}  // namespace
