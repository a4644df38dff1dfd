#include "engine/math/rect.h"
#include "tests/support/math_assertions.h"

#include <gtest/gtest.h>

namespace {

TEST(Rect, ContainsIsHalfOpenWhicheverWayTheSizePoints) {
  // The same area, described from either corner.
  const Rect rects[] = {Rect(0.0f, 0.0f, 10.0f, 5.0f), Rect(10.0f, 5.0f, -10.0f, -5.0f), Rect(10.0f, 0.0f, -10.0f, 5.0f),
                        Rect::MinMaxRect(0.0f, 0.0f, 10.0f, 5.0f)};
  struct Case {
    Vector2 p;
    bool inside;
  };
  const Case cases[] = {{{0.0f, 0.0f}, true},       {{10.0f, 0.0f}, false},       {{0.0f, 5.0f}, false},
                        {{10.0f, 5.0f}, false},     {{9.999f, 4.999f}, true},     {{5.0f, 2.5f}, true},
                        {{-0.001f, 2.0f}, false},   {{5.0f, -0.001f}, false},     {{0.0f, 4.999f}, true}};
  for (const Rect& r : rects) {
    SCOPED_TRACE(testing::Message() << "rect " << r.x << ", " << r.y << ", " << r.width << ", " << r.height);
    for (const Case& c : cases) {
      EXPECT_EQ(r.Contains(c.p), c.inside) << c.p;
    }
  }
}

TEST(Rect, EdgesCentreAndSize) {
  const Rect r(4.0f, 3.0f, -2.0f, 6.0f);
  EXPECT_EQ(r.xMin(), 2.0f);
  EXPECT_EQ(r.xMax(), 4.0f);
  EXPECT_EQ(r.yMin(), 3.0f);
  EXPECT_EQ(r.yMax(), 9.0f);
  EXPECT_EQ(r.center(), Vector2(3.0f, 6.0f));
  EXPECT_EQ(r.size(), Vector2(-2.0f, 6.0f));
  EXPECT_EQ(r.position(), Vector2(4.0f, 3.0f));

  const Rect m = Rect::MinMaxRect(-1.0f, 2.0f, 3.0f, 8.0f);
  EXPECT_EQ(m.x, -1.0f);
  EXPECT_EQ(m.y, 2.0f);
  EXPECT_EQ(m.width, 4.0f);
  EXPECT_EQ(m.height, 6.0f);
  EXPECT_EQ(Rect(Vector2(1.0f, 2.0f), Vector2(3.0f, 4.0f)).yMax(), 6.0f);
}

TEST(Rect, OverlapsNeedsSharedArea) {
  const Rect base(0.0f, 0.0f, 10.0f, 10.0f);
  struct Case {
    Rect other;
    bool overlaps;
  };
  const Case cases[] = {{Rect(5.0f, 5.0f, 10.0f, 10.0f), true},   {Rect(2.0f, 2.0f, 1.0f, 1.0f), true},
                        {Rect(-5.0f, -5.0f, 20.0f, 20.0f), true}, {Rect(10.0f, 0.0f, 5.0f, 5.0f), false},
                        {Rect(0.0f, -5.0f, 5.0f, 5.0f), false},   {Rect(11.0f, 11.0f, 2.0f, 2.0f), false},
                        {Rect(15.0f, 15.0f, -10.0f, -10.0f), true}, {Rect(5.0f, 20.0f, 1.0f, -9.0f), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.other.x << ", " << c.other.y << ", " << c.other.width << ", "
                                    << c.other.height);
    EXPECT_EQ(base.Overlaps(c.other), c.overlaps);
    EXPECT_EQ(c.other.Overlaps(base), c.overlaps);
  }
}

}  // namespace
