/*
 * Measures a clip's loud part and its peak, and scales the whole clip by one gain that suits its
 * kind.
 */
#include "tools/sounds/levels.hpp"

#include <algorithm>
#include <cmath>

namespace soundgen {

double TargetRmsDb(Kind k) {
  switch (k) {
    case Kind::Effect: return -18;
    case Kind::Voice: return -16;   // the pet is the star
    case Kind::Music: return -22;   // under everything else
    case Kind::Ambience: return -24;  // bath water and snoring loop for a long time
  }
  return -18;
}

double ActiveRmsDb(const Buffer& b) {
  const size_t w = kRate / 50;
  std::vector<double> ms;
  for (size_t i = 0; i + w <= b.size(); i += w) {
    double s = 0;
    for (size_t k = 0; k < w; ++k) s += static_cast<double>(b[i + k]) * b[i + k];
    ms.push_back(s / w);
  }
  // A clip shorter than one 20 ms window is measured as a whole.
  if (ms.empty()) {
    double s = 0;
    for (float v : b) s += static_cast<double>(v) * v;
    ms.push_back(s / std::max<size_t>(1, b.size()));
  }
  const double loudest = *std::max_element(ms.begin(), ms.end());
  double sum = 0;
  int n = 0;
  // These are mean squares, so a factor of 0.01 is 20 dB; quieter windows, such as pauses, do not
  // pull the average down.
  for (double m : ms)
    if (m >= loudest * 0.01) {
      sum += m;
      ++n;
    }
  // The floor gives silence -200 dB instead of minus infinity.
  return 10 * std::log10(std::max(sum / std::max(1, n), 1e-20));
}

double PeakDb(const Buffer& b) {
  float p = 0;
  for (float v : b) p = std::max(p, std::abs(v));
  return 20 * std::log10(std::max(p, 1e-10f));
}

float Normalise(Buffer& b, Kind k) {
  if (b.empty()) return 1;
  const double byLoudness = TargetRmsDb(k) - ActiveRmsDb(b);
  const double byPeak = kPeakCeilingDb - PeakDb(b);
  // The smaller gain wins: a voice at -30 dB with its peak at -10 wants 14 dB but gets 9, a factor
  // of about 2.82.
  const float g = static_cast<float>(std::pow(10.0, std::min(byLoudness, byPeak) / 20));
  for (float& v : b) v *= g;
  return g;
}

}  // namespace soundgen
