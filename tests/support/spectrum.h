#pragma once

#include <cmath>
#include <cstddef>
#include <algorithm>
#include <numbers>
#include <vector>

// The amplitude of the frequency `hz` in `count` samples of `samples` from `from` (mono, `rate` Hz) under a Hann
// window, by the Goertzel recurrence.
inline double Strength(const std::vector<float>& samples, std::size_t from, std::size_t count, double rate, double hz) {
  static thread_local std::vector<double> window;
  if (window.size() != count) {
    window.resize(count);
    for (std::size_t i = 0; i < count; ++i)
      window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count));
  }
  const double w = 2.0 * std::numbers::pi * hz / rate;
  const double c = 2.0 * std::cos(w);
  double s1 = 0.0, s2 = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double x = from + i < samples.size() ? window[i] * samples[from + i] : 0.0;
    const double s0 = x + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
  return std::sqrt(std::max(power, 0.0)) / static_cast<double>(count);
}

// The strongest frequency between `low` and `high` Hz: a search in steps of 4 Hz, then in steps of 0.25 Hz around
// the best.
inline double StrongestFrequency(const std::vector<float>& samples, std::size_t from, std::size_t count, double rate,
                                 double low, double high) {
  auto search = [&](double a, double b, double step) {
    double best = a, bestStrength = -1.0;
    for (double hz = a; hz <= b; hz += step) {
      const double s = Strength(samples, from, count, rate, hz);
      if (s > bestStrength) {
        bestStrength = s;
        best = hz;
      }
    }
    return best;
  };
  const double coarse = search(low, high, 4.0);
  return search(coarse - 4.0, coarse + 4.0, 0.25);
}
