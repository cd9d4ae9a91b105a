/*
 * Keeps one pointer to the design in force and works out where a need meter starts after time
 * away.
 */
#include "game/core/NeedsDesign.hpp"

#include <algorithm>

#include "game/core/StoredNumbers.hpp"

namespace petnook {
namespace {
const NeedsDesign*& current() {
  static const NeedsDesign* d = nullptr;
  return d;
}
}  // namespace

const NeedsDesign& NeedsDesign::Current() {
  static const NeedsDesign fallback{};
  return current() ? *current() : fallback;
}
void NeedsDesign::SetCurrent(const NeedsDesign* d) { current() = d; }

namespace meter_math {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float StartValue(const char* key, float initialValue, float ratePerMin, int minutesAway) {
  const std::optional<float> stored = stored::Meter(key);
  if (!stored) return initialValue;
  // With 0.8 stored, a rate of 2 and 10 minutes away, 0.2 is lost and the meter starts at 0.6.
  const float fallen = *stored + (ratePerMin / -100.0f) * static_cast<float>(minutesAway);
  return std::clamp(fallen, 0.01f, 1.0f);
}
}  // namespace meter_math

}  // namespace petnook
