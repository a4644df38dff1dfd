/*
 * Plays the example piano script in the built game, records the sound to a WAV file, and checks
 * both the printed screen items and the recording. Note starts are found as sound returning after
 * silence; their spacing gives the rhythm, and the strongest frequency from each start gives the
 * key.
 */
#include "engine/audio/wav.h"
#include "tests/app/run_cathome.h"
#include "tests/support/spectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Where a note starts: a sample above 0.002 after at least 10 ms below it.
std::vector<std::size_t> Onsets(const std::vector<float>& mono) {
  std::vector<std::size_t> onsets;
  std::size_t quiet = 0;
  for (std::size_t i = 0; i < mono.size(); ++i) {
    if (std::fabs(mono[i]) < 0.002f) {
      ++quiet;
      continue;
    }
    // At 48000 Hz, 480 samples are 10 ms. The short dips where a wave crosses zero reset the count
    // long before that, so one note gives one onset. Sound within the first 480 samples gives
    // none.
    if (quiet > 480) onsets.push_back(i);
    quiet = 0;
  }
  return onsets;
}

TEST(PianoRun, SevenNotesSoundTheirKeysAndTheTwoVisitsPayTwoCoinsThenOne) {
  TempFolder dir;
  const std::string wav = dir.path("piano.wav");
  const CathomeRun r = RunCathome({"--prefs", dir.path("fresh.sqlite"), "--scene", "SelectLittleGameScene", "--screen",
                                   "1920x1080", "--audio-out", wav, "--script",
                                   std::string(CATHOME_SOURCE_DIR) + "/examples/piano.txt"});
  ASSERT_EQ(r.status, 0) << r.out << r.err;  // the script's expectations: "Coin" 202, then 203
  EXPECT_EQ(r.out.find("Display ads: interstitial shown"), std::string::npos);
  // What the screen showed after its first second, as `gui` prints it.
  EXPECT_EQ(LinesStarting(r.out, "slider "), std::vector<std::string>{"slider 1005,90.73685,240,90 value=4032 range=0..4320"});
  EXPECT_EQ(LinesStarting(r.out, "label "), std::vector<std::string>{"label 0 320.45453,90.73685,240,90 size=60"});
  EXPECT_EQ(LinesStarting(r.out, "texture WhiteKey").size(), 52u);
  EXPECT_EQ(LinesStarting(r.out, "button ").size(), 5u);

  const auto clip = ReadWavFile(wav);
  ASSERT_NE(clip, nullptr);
  ASSERT_EQ(clip->frequency(), 48000);
  // The samples are interleaved, so stepping by the channel count keeps the first channel: with
  // two channels, indexes 0, 2, 4.
  std::vector<float> left;
  for (std::size_t i = 0; i < clip->data().size(); i += static_cast<std::size_t>(clip->channels()))
    left.push_back(clip->data()[i]);
  const std::vector<std::size_t> onsets = Onsets(left);
  ASSERT_EQ(onsets.size(), 7u);
  const double notes[] = {1318.51, 1318.51, 1975.53, 1975.53, 2217.46, 2217.46, 1975.53};  // E6 E6 B6 B6 C#7 C#7 B6
  for (std::size_t n = 0; n < 7; ++n) {
    SCOPED_TRACE(n);
    if (n > 0) {
      EXPECT_NEAR(static_cast<double>(onsets[n] - onsets[n - 1]) / 48000.0, 0.75, 0.001);
    }
    const double found = StrongestFrequency(left, onsets[n], 9600, 48000.0, 100.0, 8000.0);
    // One percent is far less than the roughly 6 percent between neighbouring keys: 1975.53 allows
    // about 20 Hz either way, while the next key up lies near 2093.
    EXPECT_NEAR(found, notes[n], notes[n] * 0.01);
  }
}

}  // namespace
