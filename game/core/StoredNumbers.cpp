/*
 * Reads numbers from the settings store by exact type and pulls them into range, logging a key the
 * first time its value had to be corrected. Reading leaves the stored value as it was; AddToCount
 * is the one function here that writes.
 */
#include "game/core/StoredNumbers.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/store/settings_store.hpp"

namespace petnook::stored {
namespace {
using engine::SettingsStore;

std::set<std::string>& logged() {
  static std::set<std::string> keys;
  return keys;
}
engine::ResetOnRestart reset("StoredNumbers", ForgetLoggedKeys);

void sayOnce(const char* key, const std::string& what) {
  if (logged().insert(key).second) engine::Debug::Log(std::string("Stored \"") + key + "\" " + what);
}
}  // namespace

std::optional<float> Meter(const char* key) {
  auto value = SettingsStore::Get(key);
  if (!value) return std::nullopt;
  const float* f = std::get_if<float>(&*value);
  if (!f) return std::nullopt;  // another type reads as absent, as the store's typed getters have it
  // Tested before the clamp, because comparisons with NaN are false and clamp would let it
  // through.
  if (std::isnan(*f)) {
    sayOnce(key, "is not a number; treated as absent");
    return std::nullopt;
  }
  const float kept = std::clamp(*f, 0.0f, 1.0f);
  // A stored 1.5 is read as 1 and logged, while a value already in range stays silent.
  if (kept != *f) sayOnce(key, "is " + std::to_string(*f) + ", outside 0..1; read as " + std::to_string(kept));
  return kept;
}

int32_t Int(const char* key, int32_t absent, int32_t lo, int32_t hi) {
  auto value = SettingsStore::Get(key);
  const int32_t* i = value ? std::get_if<int32_t>(&*value) : nullptr;
  if (!i) return absent;
  const int32_t kept = std::clamp(*i, lo, hi);
  if (kept != *i)
    sayOnce(key, "is " + std::to_string(*i) + ", outside " + std::to_string(lo) + ".." + std::to_string(hi) +
                     "; read as " + std::to_string(kept));
  return kept;
}

int32_t Count(const char* key) { return Int(key, 0, 0, std::numeric_limits<int32_t>::max()); }

void AddToCount(const char* key, int32_t by) {
  // The sum is taken in 64 bits, so 2147483647 plus 1 is clamped back instead of overflowing. A
  // damaged -5 counts as 0, so adding 3 stores 3, and a negative `by` stops at 0.
  const int64_t sum = static_cast<int64_t>(Count(key)) + by;
  SettingsStore::SetInt(key, static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max())));
}

void ForgetLoggedKeys() { logged().clear(); }

}  // namespace petnook::stored
