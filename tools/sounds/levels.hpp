#pragma once
// Loudness levelling: every clip is brought to the loudness of its kind (measured over its loud part,
// so a click and a sentence sound equally present), then held under a -1 dBFS peak.
#include "tools/sounds/recipes.hpp"

namespace soundgen {

double TargetRmsDb(Kind k);
constexpr double kPeakCeilingDb = -1.0;

// Returns the gain applied.
float Normalise(Buffer& b, Kind k);
// RMS in dBFS of the 20 ms windows within 20 dB of the loudest one.
double ActiveRmsDb(const Buffer& b);
double PeakDb(const Buffer& b);

}  // namespace soundgen
