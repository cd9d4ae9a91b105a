/*
 * Converts between local ticks and the stored UTC form with the engine's current offset in both
 * directions, so a moment saved under one offset reads back as local time under the new one.
 */
#include "game/core/DateTime.hpp"

#include <charconv>

#include "engine/core/time.hpp"

namespace petnook {
namespace {
constexpr uint64_t kLocalKind = 0x8000000000000000ULL;
constexpr uint64_t kKindMask = 0xC000000000000000ULL;
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
int64_t offsetTicks() { return static_cast<int64_t>(engine::WallClock::UtcOffsetMinutes()) * 60 * TimeSpan::kTicksPerSecond; }
}  // namespace

DateTime DateTime::Now() { return FromUnixMicros(engine::WallClock::UtcMicros(), engine::WallClock::UtcOffsetMinutes()); }

DateTime DateTime::FromUnixMicros(int64_t micros, int offsetMinutes) {
  // A microsecond is ten ticks: 0 micros with an offset of 60 minutes gives 01:00 on 1970-01-01.
  return {kUnixEpochTicks + micros * 10 + static_cast<int64_t>(offsetMinutes) * 60 * TimeSpan::kTicksPerSecond};
}

int64_t DateTime::ToBinary() const {
  const int64_t utc = ticks - offsetTicks();
  return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalKind);
}

std::optional<DateTime> DateTime::FromBinary(int64_t stored) {
  const uint64_t bits = static_cast<uint64_t>(stored);
  // With the two mark bits cut off the value can't be negative, so only the upper limit is tested.
  const int64_t t = static_cast<int64_t>(bits & kTicksMask);
  if (t > kMaxDateTicks) return std::nullopt;
  if ((bits & kKindMask) == kLocalKind) return DateTime{t + offsetTicks()};
  if ((bits & kKindMask) == 0) return DateTime{t};  // unmarked: already local
  return DateTime{t + offsetTicks()};               // marked as UTC
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  int64_t v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // Parsing stops at the first non-digit, so the end test rejects text such as "12x".
  if (ec != std::errc{} || p != end || text.empty()) return std::nullopt;
  return FromBinary(v);
}

}  // namespace petnook
