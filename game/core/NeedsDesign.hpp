#pragma once
// The designer's numbers for the four need meters; the main-scene controller carries them and the
// meter holders read them at Init.
#include "engine/core/math.hpp"

namespace petnook {

struct NeedsDesign {
  float initialHappinesValue = 1, initialHungerValue = 1, initialWcValue = 1, initialSleepValue = 1;
  float happinesDeclarationRatePerMin = 0, hungerDeclarationRatePerMin = 0, wcDeclarationRatePerMin = 0,
        sleepDeclarationRatePerMin = 0;  // percent of a full meter lost per minute
  float sleepIncreasePerMin = 0;         // percent gained per minute while asleep
  float wcIncreasePerMin = 0;            // fraction (not percent) gained per minute on the toilet
  float timeInerval = 1;                 // seconds between ticks
  engine::Gradient colorGradient;

  // The design in force: the running main scene's, or the last one set.
  static const NeedsDesign& Current();
  static void SetCurrent(const NeedsDesign* d);
};

// Shared arithmetic of the meter holders, in single precision like the stored values.
namespace meter_math {
constexpr float kTickMultiplier = 1.0f / 60.0f;  // rates are per minute, one tick is one second
// The start value: stored value lowered by the minutes away (clamped to 0.01..1), or the initial one.
float StartValue(const char* key, float initialValue, float ratePerMin, int minutesAway);
float Clamp01(float v);
}  // namespace meter_math

}  // namespace petnook
