#pragma once
// Numbers read back from the settings store, each through the range the game writes it in. The store
// keeps whatever it was given, and a file can hold what the game never wrote (an older version, another
// program, a hand edit): a NaN meter no bar can draw, a negative level no table has. Such a value becomes
// the nearest sound one, with one log line per key and process.
#include <cstdint>
#include <optional>

namespace petnook::stored {

// Balances stop well short of the 32-bit limit, so that no prize or bonus added to one can overflow.
constexpr int32_t kMaxBalance = 1'000'000'000;

// A meter from 0 to 1; nothing when the key is absent or holds no number.
std::optional<float> Meter(const char* key);
// A whole number from lo to hi; `absent` when the key is missing or holds another type.
int32_t Int(const char* key, int32_t absent, int32_t lo, int32_t hi);
// An owned count (potions, food): never below 0.
int32_t Count(const char* key);
// Raises a stored count by `by`, stopping at the largest count instead of overflowing.
void AddToCount(const char* key, int32_t by);

void ForgetLoggedKeys();  // for a restart of the process

}  // namespace petnook::stored
