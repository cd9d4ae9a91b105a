#pragma once
// Time away since the last save, and the prize wheel's ten-hour cool-down.
#include <string>

#include "game/core/DateTime.hpp"

namespace petnook {

class S_TimeManager {
 public:
  static inline DateTime currentDate{};
  static inline DateTime oldDate{};
  static inline TimeSpan timeDiference{};
  static inline TimeSpan tenHours{};
  static inline int minutesSinceLastStart = 0;
  static inline DateTime oldSpinTime{};
  static inline TimeSpan timeDiferenceSinceLastSpin{};
  static inline TimeSpan oneSecond{};
  static inline TimeSpan tmpSpan{};
  static inline std::string timer;

  static void Init();
  static void InitSpinValues();
  // Writes "lastStart".
  static void SetState(DateTime timeToSave);
  // A spin was claimed now.
  static void SetLastSpinTime();
  // One second of the cool-down; returns the remaining time as HH:MM:SS.
  static std::string SpinTimerTick();
  static void Reset();

  // A stored date, or nothing (and one log line per key and process) when the text isn't one.
  static std::optional<DateTime> ReadStoredDate(const char* key);
};

}  // namespace petnook
