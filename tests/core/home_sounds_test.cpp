/*
 * Checks that making the home sounds leaves the game's random sequence where it was and produces
 * the same samples each time. Clips lines up the named clips and the music list in one fixed
 * order, so two sets can be compared index by index.
 */
#include "content/audio/home_sounds.h"

#include "engine/random/random.h"
#include "tests/support/headless_test.h"

#include <memory>
#include <vector>

namespace {

class HomeSoundsTest : public HeadlessTest {};

std::vector<std::shared_ptr<AudioClip>> Clips(const HomeSounds& s) {
  std::vector<std::shared_ptr<AudioClip>> out = {s.buttonClick, s.left,    s.right, s.front,   s.back,
                                                 s.leftleg,     s.rightleg, s.head,  s.body,    s.eatfood,
                                                 s.sleep,       s.towake};
  out.insert(out.end(), s.musicList.begin(), s.musicList.end());
  return out;
}

TEST_F(HomeSoundsTest, MakingTheSoundsLeavesTheGamesRandomUntouchedAndGivesTheSameSoundsEachTime) {
  Seed(21);
  const float untouched[] = {Random::value(), Random::value(), Random::value()};
  // Seeded again to replay the three recorded values: one is drawn before the sounds are made and
  // two after, so a generator that was advanced or reseeded in between would give itself away.
  Seed(21);
  EXPECT_EQ(Random::value(), untouched[0]);
  const HomeSounds first = MakeHomeSounds();
  EXPECT_EQ(Random::value(), untouched[1]);
  EXPECT_EQ(Random::value(), untouched[2]);

  const HomeSounds second = MakeHomeSounds();
  const auto a = Clips(first), b = Clips(second);
  // Twelve named clips and three in the music list.
  ASSERT_EQ(a.size(), 15u);
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_NE(a[i], nullptr) << i;
    EXPECT_GT(a[i]->samples(), 0) << a[i]->name();
    EXPECT_EQ(a[i]->data(), b[i]->data()) << a[i]->name();
  }
}

}  // namespace
