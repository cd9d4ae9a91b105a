#include "game/core/S_TimeManager.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/LevelManagerScript.hpp"

namespace petnook {
using engine::Debug;
using engine::SettingsStore;

namespace {
std::set<std::string>& loggedBadKeys() {
  static std::set<std::string> s;
  return s;
}
std::string formatSpan(TimeSpan s) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%d.%02d:%02d:%02d", s.ticks < 0 ? "-" : "", std::abs(s.Days()), std::abs(s.Hours()),
                std::abs(s.Minutes()), std::abs(s.Seconds()));
  return buf;
}
std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
// Absent, or an empty text: nothing was ever stored there.
bool neverStored(const char* key) {
  const std::optional<engine::StoreValue> v = SettingsStore::Get(key);
  if (!v) return true;
  const auto* text = std::get_if<std::string>(&*v);
  return text && text->empty();
}
}  // namespace

std::optional<DateTime> S_TimeManager::ReadStoredDate(const char* key) {
  if (neverStored(key)) return std::nullopt;
  const std::optional<engine::StoreValue> v = SettingsStore::Get(key);
  const auto* text = std::get_if<std::string>(&*v);
  std::optional<DateTime> d = text ? DateTime::Parse(*text) : std::nullopt;
  // A damaged value (unreadable text, or a number where the text belongs) would otherwise stop the start
  // or pass for a first start; it counts as absent instead.
  if (!d && loggedBadKeys().insert(key).second)
    Debug::Log(std::string("Stored \"") + key + "\" is not a date (" + (text ? "\"" + *text + "\"" : "a number") +
               "); treated as absent");
  return d;
}

void S_TimeManager::Init() {
  oneSecond = TimeSpan::FromSeconds(1);
  tenHours = TimeSpan::FromHours(10);
  if (auto stored = ReadStoredDate("lastStart")) {
    oldDate = *stored;
    LevelManagerScript::firstStartEver = false;
  } else if (neverStored("lastStart")) {
    Debug::Log("FIST START EVER");
    oldDate = DateTime::Now();
    SetState(oldDate);
    LevelManagerScript::firstStartEver = true;
  } else {
    // Unreadable: the time away is unknown, so none is counted; the player's progress is kept.
    oldDate = DateTime::Now();
    SetState(oldDate);
    LevelManagerScript::firstStartEver = false;
  }
  currentDate = DateTime::Now();
  timeDiference = currentDate - oldDate;
  // A clock set back must not refill the pet: negative time away counts as none.
  const double minutes = std::max(0.0, timeDiference.TotalMinutes());
  minutesSinceLastStart = static_cast<int>(std::nearbyint(minutes));
  Debug::Log("minutes since last start: " + std::to_string(minutesSinceLastStart));
  InitSpinValues();
}

void S_TimeManager::InitSpinValues() {
  if (auto spin = ReadStoredDate("lastSpinTime")) {
    oldSpinTime = *spin;
    timeDiferenceSinceLastSpin = DateTime::Now() - oldSpinTime;
    // A spin that lies in the future (clock set back) counts as a spin now: locked for at most 10 hours.
    if (timeDiferenceSinceLastSpin.ticks < 0) timeDiferenceSinceLastSpin = {};
    Debug::Log("timeDiferenceSinceLastSpin   " + formatSpan(timeDiferenceSinceLastSpin));
    if (!(timeDiferenceSinceLastSpin > tenHours)) {
      LevelManagerScript::canSpin = false;
      LevelManagerScript::DisableSpin();
      return;
    }
  }
  LevelManagerScript::canSpin = true;
  LevelManagerScript::EnableSpin();
}

void S_TimeManager::SetState(DateTime timeToSave) { SettingsStore::SetString("lastStart", timeToSave.ToStoredText()); }

void S_TimeManager::SetLastSpinTime() {
  SettingsStore::SetString("lastSpinTime", DateTime::Now().ToStoredText());
  timeDiferenceSinceLastSpin = {};
}

std::string S_TimeManager::SpinTimerTick() {
  timer.clear();
  if (timeDiferenceSinceLastSpin >= tenHours) {
    LevelManagerScript::canSpin = true;
    LevelManagerScript::EnableSpin();
  }
  timeDiferenceSinceLastSpin = timeDiferenceSinceLastSpin + oneSecond;
  tmpSpan = tenHours - timeDiferenceSinceLastSpin;
  timer = twoDigits(tmpSpan.Hours()) + ":" + twoDigits(tmpSpan.Minutes()) + ":" + twoDigits(tmpSpan.Seconds());
  return timer;
}

void S_TimeManager::Reset() {
  currentDate = oldDate = oldSpinTime = {};
  timeDiference = tenHours = timeDiferenceSinceLastSpin = oneSecond = tmpSpan = {};
  minutesSinceLastStart = 0;
  timer.clear();
  loggedBadKeys().clear();
}
static engine::ResetOnRestart reset("S_TimeManager", S_TimeManager::Reset);

}  // namespace petnook
